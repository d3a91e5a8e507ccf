/*
 * Draws the browsed item, fishing_gear_data: its preview, texts, gauges and the buttons that suit
 * it. load_gear_window is the hub, called again after a change of item, tier or ownership. It
 * re-reads the installed part before the buttons, since selling and uninstalling depend on it,
 * then splits between bait packs and single items. It loads the gauges only while they are shown,
 * so toggle_info loads them when it opens them.
 */
#include <array>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"
#include "game/fishing/tacklebox.h"
#include "game/save/save_manager.h"
#include "game/ui/guage.h"
#include "game/ui/guage_fish_size.h"

namespace brinehold {

using namespace angling;

namespace {

std::string dollars(int amount) { return "$" + std::to_string(amount); }

/// What the five bar gauges show for a kind of tackle. One without a stat is hidden.
std::array<const char*, 5> stats_of(fishing_gear_type kind) {
    // Entries left out of a list are null, so a reel fills four gauges and hides the fifth. A
    // leading null skips the first gauge and puts max_health in the second.
    switch (kind) {
        case fishing_gear_type::reel: return {"max_health", "max_tension", "gear_ratio", "gear_segments"};
        case fishing_gear_type::rod: return {"max_health", "max_tension", "action", "cast_power"};
        case fishing_gear_type::line: return {"max_health", "max_tension", "line_length"};
        case fishing_gear_type::lure:
        case fishing_gear_type::floater: return {nullptr, "max_health", "luck", "trophy_chance", "legendary_chance"};
        case fishing_gear_type::hook: return {nullptr, "max_health"};
        // Two and one, since the three names would not fit one row at the least size of type.
        case fishing_gear_type::bait: return {"luck", "trophy_chance", nullptr, "legendary_chance"};
        default: return {};
    }
}

}  // namespace

bool tacklebox::browsing_bait() const { return fishing_gear_data.holds(fishing_gear_type::bait); }

// The null check comes first, so a true result also tells callers that the installed part may be
// dereferenced.
bool tacklebox::browsing_installed() const {
    return equipped_fishing_gear_data && equipped_fishing_gear_data->isEqual(fishing_gear_data);
}

void tacklebox::load_gear_window() {
    if (!fishing_gear_data.metadata) return;
    spot().load_prop_temp(fishing_gear_data);
    equipped_fishing_gear_data = spot().get_data(category, sub_category);
    if (gear_stats->shown()) load_gear_stats();
    load_item_texts();

    install->set_shown(!browsing_bait());
    bait->set_shown(browsing_bait());
    inventory->set_shown(browsing_bait());
    if (browsing_bait())
        load_bait_buttons();
    else
        load_item_buttons();

    // Has to follow the button loading: load_item_buttons shows button_buy_install for an owned
    // item, and this hides it again when the item does not fit.
    const bool fits = spot().check_compatibility(fishing_gear_data);
    incompatible->set_shown(!fits);
    if (!fits) {
        button_buy_install->hide();
        rod_rig().disable_rope();
    }
    // The preview may have swapped the model that the camera was on.
    aim_camera();
}

void tacklebox::load_item_texts() {
    const metadata_fishing_gear& record = *fishing_gear_data.metadata;
    // step_tier makes the same has_tier test, so an arrow is visible just when it leads to another
    // tier.
    window_arrow_left->set_shown(record.has_tier(fishing_gear_data.tier_index - 1));
    window_arrow_right->set_shown(record.has_tier(fishing_gear_data.tier_index + 1));
    gear_title->text = fishing_gear_data.get_title();
    gear_description->text = record.description;
    gear_stars->sprite = ui_hud::instance->get_star(fishing_gear_data.profile->star_rating);
    gear_brand->sprite = ui_hud::instance->get_brand(record.brand);
    gear_brand->set_shown(bool(gear_brand->sprite));
}

void tacklebox::load_item_buttons() {
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    // Reaching the level exactly is enough: with a requirement of 12, level 12 shows the cash
    // button and level 11 the unlock button. A gold_only tier shows neither.
    const bool level_reached = SaveManager::instance->level_sport_fishing >= tier.level_requirement;
    cash->text = dollars(tier.cash);
    gold->text = std::to_string(tier.gold);
    unlock->text = "Lvl." + std::to_string(tier.level_requirement);
    button_buy_cash->set_shown(!tier.gold_only && level_reached);
    button_unlock_level->set_shown(!tier.gold_only && !level_reached);

    const std::vector<TacklePtr>* owned = manager().gear_inventory.find(fishing_gear_data.id);
    button_buy_install->set_shown(owned && !owned->empty());
    button_sell->set_shown(browsing_installed());
    button_uninstall->set_shown(browsing_installed());
    // The amount reads the installed part's health, so that part has to exist. toggle_sell pays by
    // the same formula, and the two have to change together.
    if (browsing_installed())
        sell_amount->text =
            dollars(tackle_resale_price(tier.cash, equipped_fishing_gear_data->health, tier.max_health));
}

void tacklebox::load_bait_buttons() {
    const fishing_gear_profile& tier = *fishing_gear_data.profile;
    inventory->text = std::to_string(manager().bait_inventory.get(fishing_gear_data.id));
    bait_3_cash->text = dollars(tier.cash);
    bait_10_cash->text = dollars(tier.cash_bulk);
    // The cash set shows the gold price as well, since toggle_buy_bait_cash hands both prices to
    // the payment.
    bait_3_gold->text = bait_3_cash_gold->text = std::to_string(tier.gold);
    bait_10_gold->text = bait_10_cash_gold->text = std::to_string(tier.gold_bulk);
    bait_3_blue_chip->text = std::to_string(tier.blue_chip);
    bait_10_blue_chip->text = std::to_string(tier.blue_chip_bulk);
    // Exactly one set is shown: blue_chip_only wins over gold_only, and cash is left for a tier
    // with neither flag.
    blue_chip_buttons->set_shown(tier.blue_chip_only);
    gold_buttons->set_shown(!tier.blue_chip_only && tier.gold_only);
    cash_buttons->set_shown(!tier.blue_chip_only && !tier.gold_only);
}

void tacklebox::load_gear_stats() {
    gear_stats->show();
    const fishing_gear_type kind = fishing_gear_data.metadata->type;
    const std::array gauges{gear_guage_A, gear_guage_B, gear_guage_C, gear_guage_D, gear_guage_E};
    const std::array stats = stats_of(kind);
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        gauges[i]->set_shown(stats[i] != nullptr);
        if (stats[i]) gauges[i]->load_fishing_gear_data(fishing_gear_data, stats[i]);
    }
    gear_guage_size->set_shown(kind == fishing_gear_type::lure || kind == fishing_gear_type::floater ||
                               kind == fishing_gear_type::hook);
    if (gear_guage_size->shown()) gear_guage_size->load(fishing_gear_data);
}

void tacklebox::toggle_info() {
    // The description's visibility is what tells the current side, so it is read before it is
    // changed.
    const bool to_stats = gear_description->shown();
    gear_description->set_shown(!to_stats);
    if (!to_stats) return gear_stats->hide();
    load_gear_stats();
    // Beyond its top, so that the scroll view comes to rest on the first gauge.
    gear_stats_content->position.y = -250;
}

}  // namespace brinehold
