/*
 * Fills the boat-levels page from the current boat and switches its prices between cash and gold.
 * The page keeps no payment field: the visibility of the cash price is the state.
 */
#include "game/career/upgrade_menu.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/career/exp_manager.h"
#include "game/career/level_stat_tile.h"
#include "game/core/game_manager.h"

namespace brinehold {

// Takes a tenth and rounds up, so a value of 41 gives 4.1 and costs 5 gold.
int level_gold_price(int gold_only_upgrade_value) { return int(std::ceil(float(gold_only_upgrade_value) * 0.1f)); }

void upgrade_menu::load_metadata() {
    boat& owned = *GameManager::instance->current_boat;
    level->text = std::to_string(owned.total_level);
    upgrade_cost_cash->text = fmt::format("${}", exp_manager::instance->get_upgrade_cash_value(owned));
    upgrade_cost_gold->text = std::to_string(level_gold_price(owned.gold_only_upgrade_value));
    owned.load();
    for (const auto& tile : stats) tile->load_metadata();
    // Applies the current choice again, which brings the button label into line with the visible
    // price.
    set_payment(paying_cash());
}

bool upgrade_menu::paying_cash() const { return upgrade_cost_cash->shown(); }

void upgrade_menu::set_payment(bool cash) {
    upgrade_cost_cash->set_shown(cash);
    upgrade_cost_gold->set_shown(!cash);
    button_payment_label->text = cash ? "CASH" : "GOLD";
}

}  // namespace brinehold
