/*
 * Sets up the save component and does the wallet's arithmetic. A change works out the new balance,
 * and `set_balance` stores it, plays the sound if asked and refreshes the top bar. Nothing here
 * refuses a purchase that costs too much, so callers test with the `attempt_purchase` methods
 * first.
 */
#include "game/save/save_manager.h"

#include "engine/scene/scene.h"
#include "game/core/audio_manager.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/legacy_save.h"
#include "game/save/serialized_save.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

template <class Amount>
Amount at_least_zero(Amount amount) {
    // Written so that a NaN, which compares false, also becomes 0.
    return amount > 0 ? amount : 0;
}

template <class Amount>
void set_balance(Amount& balance, Amount amount, bool with_sound) {
    if (with_sound) AudioManager::instance->Play("fx_cash_register");
    balance = amount;
    // Comes after the assignment so that the bar can show the new balance; there may be no HUD
    // yet.
    if (ui_hud::instance) ui_hud::instance->top_bar->load_metadata();
}

}  // namespace

void SaveManager::on_create() {
    instance = this;
    // The type needs its namespace here because the member of the same name hides it. A component
    // that is already linked is kept.
    if (!legacy_save) legacy_save = object().add<brinehold::legacy_save>();
    if (!serialized_save) serialized_save = object().add<brinehold::serialized_save>();
    VAR_data = std::make_shared<BRINEHOLD_PLAYER_DATA>();
    load_defaults();
}

void SaveManager::load_defaults() {
    // Read once, so that all these clocks agree exactly.
    const DateTime a_week_ago = now().add_days(-7);
    for (DateTime* clock : {&timestamp_cloud, &pro_chest_time_stamp, &basic_chest_time_stamp, &weekly_reward_time_stamp,
                            &hotspot_normal_time_stamp, &hotspot_fast_time_stamp, &hotspot_slow_time_stamp,
                            &chest_spawn_timestamp, &metric_reset_timestamp, &last_logged_in_timestamp}) {
        *clock = a_week_ago;
    }
}

// A penalty is a negative profit and shares its floor: 30 less 50 gives -20, which is stored as 0.
void SaveManager::apply_cash_penalty(float value, bool with_sound) { apply_cash_profit(-value, with_sound); }

void SaveManager::apply_cash_profit(float value, bool with_sound) {
    set_balance(cash, at_least_zero(cash + value), with_sound);
}

void SaveManager::apply_fish_cash_penalty(float value, bool with_sound) { apply_fish_cash_profit(-value, with_sound); }

void SaveManager::apply_fish_cash_profit(float value, bool with_sound) {
    set_balance(cash_sport_fishing, at_least_zero(cash_sport_fishing + value), with_sound);
}

// Does not save by itself, unlike the profit below.
void SaveManager::apply_blue_chip_penalty(int value, bool with_sound) {
    set_balance(auto_soaks_remaining, at_least_zero(auto_soaks_remaining - value), with_sound);
}

void SaveManager::apply_blue_chip_profit(int value, bool with_sound) {
    set_balance(auto_soaks_remaining, at_least_zero(auto_soaks_remaining + value), with_sound);
    save_user_data();
}

void SaveManager::apply_gold_penalty(int value, bool with_sound) {
    set_balance(gold, at_least_zero(gold - value), with_sound);
}

void SaveManager::apply_gold_profit(int value, bool with_sound) {
    set_balance(gold, gold + value, with_sound);
    // Last, so that the save sees the new balance.
    save_user_data();
}

}  // namespace brinehold
