/*
 * Runs the screen on which the current boat deals with a second boat, either the dinghy on its
 * davit or one alongside. The menu state decides which, and `other_boat` turns that into the boat
 * the other methods work on. Loading builds one row per stack of that boat's fish, the player sets
 * pounds on the rows, and continuing moves them into the current boat.
 */
#include "game/boat/dinghy_menu.h"

#include "game/boat/boat.h"
#include "game/boat/davit.h"
#include "game/career/fish_tile.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/row_stack.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

constexpr float first_row = -45, row_height = 105, shortest_list = 450;

bool on_davit() { return ui_hud::instance->menu_state == menu_state::dinghy_menu; }

}  // namespace

boat& dinghy_menu::other_boat() {
    const boat& current = *GameManager::instance->current_boat;
    // The matching link must be set, since it is dereferenced unchecked.
    return on_davit() ? *current.stored_boat : *current.boat_alongside;
}

void dinghy_menu::load_metadata() {
    main_menu->set_shown(on_davit());
    transfer->set_shown(!on_davit());
    release_rows(fish_tiles);

    RowStack list(*content, first_row, row_height);
    // One pass over the hold for each kind groups the rows: crustaceans first, then fish, then
    // shellfish.
    for (const fish_type kind : {fish_type::crustaceans, fish_type::fish, fish_type::shellfish}) {
        for (const auto& [species_id, stack] : other_boat().fish_inventory) {
            if (stack->metadata->type != kind) continue;
            fish_tile& row = list.add(*ObjectManager::instance->fish_tile_full, fish_tiles);
            row.ref_PARENT = nullptr;
            row.load_metadata(stack);
        }
    }
    list.finish(shortest_list);
}

void dinghy_menu::toggle_transfer() {
    main_menu->hide();
    transfer->show();
}

void dinghy_menu::toggle_transfer_back() {
    if (on_davit()) {
        main_menu->show();
        transfer->hide();
    } else {
        // With a boat alongside there is no main menu to return to, so going back drops the link
        // and leaves the screen.
        GameManager::instance->current_boat->boat_alongside = nullptr;
        ui_hud::instance->back();
    }
}

void dinghy_menu::toggle_set_all_zero() {
    for (Ref<fish_tile> row : fish_tiles) row->set_zero();
}

void dinghy_menu::toggle_set_all_max() {
    for (Ref<fish_tile> row : fish_tiles) row->toggle_set_max();
}

void dinghy_menu::toggle_transfer_continue() {
    boat& current = *GameManager::instance->current_boat;
    boat& source = other_boat();
    // Adds up all rows before anything moves, so a refusal leaves both holds untouched. With 450
    // of 500 pounds aboard, 50 more still fit and 60 are refused.
    int total = 0;
    for (Ref<fish_tile> row : fish_tiles) total += row->calculate_total();
    if (current.fish_capacity < total + current.current_fish_value)
        return ui_hud::instance->info_stripe->send_message(
            "Not enough storage on this boat. Reduce the amount of fish you would like to transfer.");

    for (Ref<fish_tile> row : fish_tiles) {
        const int pounds = row->calculate_total();
        if (pounds == 0) continue;
        // Taken before the stack can be erased, as the id and `add_fish` still need it.
        metadata& species = *row->f_data->metadata;
        row->f_data->quantity -= pounds;
        if (row->f_data->quantity == 0) source.fish_inventory.erase(species.id);
        current.add_fish(species, pounds, on_davit());
    }
    source.flush_inventory();
    SaveManager::instance->save_boat(current);
    SaveManager::instance->save_boat(source);
    // Has to come before `toggle_transfer_back`, which may clear `boat_alongside`, the boat these
    // rows are read from.
    load_metadata();
    toggle_transfer_back();
}

void dinghy_menu::toggle_refuel() {
    boat& current = *GameManager::instance->current_boat;
    boat& dinghy = other_boat();
    // Converts the dinghy's missing fuel by the ratio of running costs. If it lacks 30 and costs 2
    // per km against 4, the current boat gives 2 / 4 * 30 = 15.
    const float needed =
        dinghy.cost_per_km / current.cost_per_km * (dinghy.fuel_capacity - dinghy.current_fuel_capacity);
    // Exactly enough is also refused, so the current boat keeps some fuel.
    if (current.current_fuel_capacity - needed <= 0)
        return ui_hud::instance->info_stripe->send_message(
            "There is not enough fuel on this boat to refuel your dinghy.");

    current.current_fuel_capacity -= needed;
    AudioManager::instance->Play("fx_refuel");
    dinghy.refuel();
    SaveManager::instance->save_boat(current);
    SaveManager::instance->save_boat(dinghy);
}

void dinghy_menu::toggle_drop_boat() { GameManager::instance->current_boat->davit_rig->drop_boat(); }

}  // namespace brinehold
