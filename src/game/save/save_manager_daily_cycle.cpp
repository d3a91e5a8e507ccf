/*
 * Brings the clock-driven parts of the player's state up to date. update_daily_counters adds the
 * hours since last_logged_in_timestamp to two running totals and then checks three deadlines;
 * reset_metrics does the work of the first. Each deadline is set again from the present moment, so
 * missed periods are not made up: twenty hours away bring one reset, not two.
 */
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/marina.h"
#include "game/career/career.h"
#include "game/core/data_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/home.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_hud.h"
#include "game/zones/zone_manager.h"

namespace brinehold {
namespace {

constexpr float hours_between_resets = 8;
constexpr float hours_between_chests = 8;
constexpr float reward_track_days = 3;

/// Seven periods in ten are clear, one is cloudy and two are wet.
void roll_weather(PlayerState& player) {
    const int roll = rng().range(0, 10);
    // A roll of 8 or 9 sets both flags, so rain comes with cloud; 7 sets cloud alone.
    player.cloudy = roll >= 7;
    player.raining = roll >= 8;
}

}  // namespace

void SaveManager::update_daily_counters() {
    const DateTime time = now();
    const float hours_away = (time - last_logged_in_timestamp).total_hours();
    last_logged_in_timestamp = time;
    time_counter_fish_stock += hours_away;
    time_counter_gold_bonus += hours_away;

    // Follows the additions above because a reset puts the fish stock hours back to zero; the gold
    // bonus hours stay as added.
    if (time >= metric_reset_timestamp) reset_metrics();
    if (time >= basic_chest_time_stamp) {
        timed_basic_chest_primed = true;
        basic_chest_time_stamp = time.add_hours(hours_between_chests);
    }
    if (time > weekly_reward_time_stamp) {
        weekly_reward_count = 0;
        weekly_reward_time_stamp = time.add_days(reward_track_days);
        ui_hud::instance->main_menu->career->load_metadata();
        save_user_data();
    }
}

void SaveManager::reset_metrics() {
    metric_reset_timestamp = now().add_hours(hours_between_resets);
    time_counter_fish_stock = 0;
    ad_count = 0;
    rewarded_ad_count = 0;
    roll_weather(*this);

    ZoneManager::instance->reset_counters(1);
    ZoneManager::instance->scramble_hotspot(fish_movement::very_slow);
    for (const auto& owned : DataManager::instance->owned_boats) owned->reset_counters();
    ui_hud::instance->info_stripe->send_message("Daily quotas and fish stock have been restored.");
    for (const auto& place : DataManager::instance->marinas_and_ports()) place->regenerate_market_prices();

    home& page = *ui_hud::instance->main_menu->home;
    // With five tips, 3 gives 4 and 4 wraps to 0. A negative or too large index, or an empty list,
    // gives 0 as well.
    tip_index = tip_index >= 0 && tip_index < std::ssize(page.tips) - 1 ? tip_index + 1 : 0;
    page.load_metadata();

    save_user_data();
    save_core_data();
}

}  // namespace brinehold
