/*
 * Fills a gear row and carries out its buttons. Filling sorts the piece into one of three cases,
 * at sea, passive gear on board or anything else on board, and that case decides which buttons are
 * shown. Selling, repairing and abandoning end in one shared step, which updates the gear capacity
 * on the upgrade screen before it saves the progress.
 */
#include "game/career/inventory_tile.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/whole_numbers.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/dock.h"
#include "game/career/upgrade.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/core/gear_kinds.h"
#include "game/core/metadata_gear.h"
#include "game/save/save_manager.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {
namespace {

boat& current_boat() { return *GameManager::instance->current_boat; }
upgrade& upgrade_screen() { return *ui_hud::instance->dock->upgrade; }

// One per cent of the cash price, halved, cut to a whole number and never below 1: $500 costs 2
// gold, $100 costs 1.
int repair_cost_in_gold(int cash_price) { return int(std::max(float(cash_price) / 100 * 0.5f, 1.0f)); }

void save_and_relist() {
    upgrade_screen().update_gear_capacity();
    SaveManager::instance->save_progress();
}

}  // namespace

void inventory_tile::load_metadata(GearPtr d) {
    data = std::move(d);
    const metadata_gear& record = *data->metadata_gear;
    star_rating->sprite = ui_hud::instance->get_star(record.star_rating);
    title->text = record.title;
    health->text = fmt::format("{}%", floor_whole(data->health * 100));

    // Passive gear on board can be sold, and repaired if that costs anything. Deployed gear can
    // only be abandoned, and other gear only modified.
    const bool on_board = !deployed && is_passive_gear(record.type);
    const int repair_cost = on_board ? data->calculate_repair_cost() : 0;
    repair_amount->text = repair_cost > 0 ? fmt::format("${}", repair_cost) : "";
    health->set_shown(on_board);
    button_sell->set_shown(on_board);
    button_repair->set_shown(repair_cost > 0);
    button_modify->set_shown(!deployed && !on_board);
    button_abandon->set_shown(deployed);
}

void inventory_tile::toggle_modify() {
    upgrade_screen().load_requirement_rig(current_boat().primary_rig->metadata_gear->type);
}

void inventory_tile::toggle_sell() {
    AudioManager::instance->Play("fx_metal");
    current_boat().remove_gear(data);
    // Pays by condition: health 0.5 on a value of 200 pays 100. The row's own pointer is still
    // read here, after the boat has let the piece go.
    SaveManager::instance->apply_cash_profit(data->health * float(data->profile.monetary_value), true);
    save_and_relist();
}

void inventory_tile::toggle_repair() {
    const int cost = data->calculate_repair_cost();
    // A refused payment leaves the gear unrepaired and nothing is saved.
    if (!pay_or_use_gold(Currency::cash, cost, repair_cost_in_gold(cost))) return;
    data->repair();
    save_and_relist();
}

void inventory_tile::toggle_abandon() {
    AudioManager::instance->Play("fx_metal");
    current_boat().abandon_pin(*pin);
    save_and_relist();
}

}  // namespace brinehold
