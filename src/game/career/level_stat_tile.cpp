/*
 * Shows one stat of the current boat and sells its next level. The tile keeps no level of its own:
 * it reads and raises the boat's counter through a reference picked by the stat type, so a reload
 * after a purchase shows the new state. Payment takes one of three routes, depending on how near
 * the level is to the top and on whether the levels page is set to cash or gold.
 */
#include "game/career/level_stat_tile.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_rules.h"
#include "game/boat/dock.h"
#include "game/career/exp_manager.h"
#include "game/career/upgrade.h"
#include "game/career/upgrade_menu.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/guage.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

/// From this level the next is the last, which only gold buys.
constexpr int last_ordinary_level = top_boat_level - 1;

boat& current_boat() { return *GameManager::instance->current_boat; }
upgrade_menu& levels_page() { return *ui_hud::instance->dock->upgrade->upgrade_menu; }

int& level_of(boat& owned, stat_type stat) {
    // Indexed by the value of the stat type, so the order here must match the enum's. A stat added
    // to the enum but not here makes at() throw.
    static constexpr std::array levels{&boat::crew_level,
                                       &boat::hull_level,
                                       &boat::fish_storage_level,
                                       &boat::fuel_storage_level,
                                       &boat::gear_storage_level,
                                       &boat::quota_fish_level,
                                       &boat::quota_crustacean_level,
                                       &boat::quota_shellfish_level};
    return owned.*levels.at(int(stat));
}

// Relies on the three quotas being the last values of the enum.
bool is_quota(stat_type stat) { return stat >= stat_type::fish_quota; }
bool lacks(const boat& owned, stat_type stat) { return stat == stat_type::crew && !owned.crew_enabled; }

std::string ratio_text(const boat& owned, stat_type stat, int level) {
    const auto out_of = [](int now, float most) { return fmt::format("{}/{}", now, format_float(most)); };
    switch (stat) {
        case stat_type::storage: return out_of(owned.fish_capacity, owned.max_fish_storage);
        case stat_type::fuel_capacity:
            // Formats both figures as floats, because out_of takes its first one as an int and
            // would drop a fraction.
            return format_float(owned.fuel_capacity) + "/" + format_float(owned.max_fuel_storage);
        case stat_type::gear_capacity: return out_of(owned.gear_capacity, owned.max_gear_storage);
        case stat_type::fish_quota: return out_of(owned.fish_quota, owned.max_fish_quota);
        case stat_type::crustacean_quota: return out_of(owned.crustacean_quota, owned.max_crustacean_quota);
        case stat_type::shellfish_quota: return out_of(owned.shellfish_quota, owned.max_shellfish_quota);
        case stat_type::hull:
            // Only a hull at the top level gets the word. Below that it shares the plain level
            // count with the crew, which has no case of its own.
            if (level >= top_boat_level) return "INDESTRUCTIBLE";
            [[fallthrough]];
        default: return out_of(level, top_boat_level);
    }
}

}  // namespace

void level_stat_tile::load_metadata() {
    boat& owned = current_boat();
    if (lacks(owned, type)) return show_no_crew();
    const int current = level_of(owned, type);
    const bool maxed = current >= top_boat_level;

    level->text = maxed ? "MAX" : std::to_string(current);
    description->text = current < last_ordinary_level ? description_text : description_text_max_out;
    gold_amount->text = std::to_string(owned.gold_only_upgrade_value);
    // The gold price takes the place of the plus sign at just one level, the one before the top.
    // At the top the plus sign is back, but the button is disabled.
    gold_amount->set_shown(current == last_ordinary_level);
    plus_sign->set_shown(current != last_ordinary_level);
    button_level_up->interactable = !maxed;
    guage->set_target(float(current) / top_boat_level);
    guage->guage_ratio->text = ratio_text(owned, type, current);
    // Must come last, because it overwrites texts set above.
    if (maxed && is_quota(type)) show_unlimited_quota();
}

// Sets every part that the normal path sets except the description's source, so nothing from an
// earlier boat stays on a reused tile.
void level_stat_tile::show_no_crew() {
    level->text = description->text = guage->guage_ratio->text = "-";
    gold_amount->hide();
    plus_sign->show();
    button_level_up->interactable = false;
    guage->set_target(0);
}

// Swaps the usual wording: the level shows its number and the gauge says MAX.
void level_stat_tile::show_unlimited_quota() {
    level->text = std::to_string(top_boat_level);
    guage->guage_ratio->text = "MAX";
}

// Leaves the level text at MAX, as the caller has already set it, and changes only the gauge.
void avatar_stat_tile::show_unlimited_quota() { guage->guage_ratio->text = "UNLIMITED"; }

void level_stat_tile::toggle_level_up() {
    boat& owned = current_boat();
    int& current = level_of(owned, type);
    // The payment is the last condition, so nothing is charged for a missing crew or a full level.
    if (lacks(owned, type) || current >= top_boat_level || !pay_for_level(current)) return;

    AudioManager::instance->Play("fx_power_drill");
    owned.impulse(owned.impulse_point, 0);
    ++owned.total_level;
    // A reference into the boat, so this raises the boat's own level. The total is raised with it
    // and the two must stay in step.
    ++current;
    // The page reloads the boat, and so comes first.
    levels_page().load_metadata();
    load_metadata();
    SaveManager::instance->save_progress();
}

bool level_stat_tile::pay_for_level(int current_level) {
    const boat& owned = current_boat();
    // The last level costs the full gold value even when the page is set to cash.
    if (current_level == last_ordinary_level) return pay(Currency::gold, owned.gold_only_upgrade_value);
    if (!levels_page().paying_cash()) return pay(Currency::gold, level_gold_price(owned.gold_only_upgrade_value));
    // Only this route words its own refusal, which points the player to the gold setting.
    if (try_pay(Currency::cash, exp_manager::instance->get_upgrade_cash_value(owned))) return true;
    ui_hud::instance->info_stripe->send_message(
        "Insufficient funds. Tap the TOGGLE button to change to gold or earn cash by fishing!");
    return false;
}

}  // namespace brinehold
