/*
 * Switches between the pages of the docked boat's upgrade screen and keeps its gear load and
 * inventory list up to date. The load methods open a page through open_page, which changes the
 * menu state, shows that page alone and turns on the orbit camera, and then fill it. The viewer
 * works on gear_data and gear_index, which load_gear_menu sets before the page is filled.
 */
#include "game/career/upgrade.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/career/inventory_tile.h"
#include "game/career/level_stat_tile.h"
#include "game/career/upgrade_menu.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/core/metadata_gear.h"
#include "game/core/object_manager.h"
#include "game/ui/guage.h"
#include "game/ui/row_stack.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

boat& upgrade::docked_boat() { return *GameManager::instance->current_boat; }

// ---- The pages

void upgrade::show_page(Ref<Object> page) {
    // Exactly the page passed in stays visible; one that is not in this list would leave all five
    // hidden.
    for (const auto& each : {main_menu, Ref(upgrade_menu->object()), captain_menu, viewer, inventory})
        each->set_shown(each == page);
    GameManager::instance->prop_scene->hide();
}

void upgrade::open_page(Ref<Object> page, bool with_capacity) {
    ui_hud::instance->switch_menu(menu_state::dock_upgrade_selection);
    show_page(page);
    guage->set_shown(with_capacity);
    GameManager::instance->rig_camera->enable_orbit_cam();
}

void upgrade::load_metadata() {
    boat& owned = docked_boat();
    show_page(main_menu);
    // A boat that carries no gear has no load to show.
    guage->set_shown(owned.gear_capacity > 0);
    // An empty list cannot be opened, as the viewer looks up its item with a checked index and
    // would throw.
    button_traps->interactable = !owned.traps.empty();
    button_rigs->interactable = !owned.rigs.empty();
    button_engine->interactable = !owned.engine.empty();
    button_extras->interactable = !owned.extras.empty();
    owned.load();
}

void upgrade::load_gear_menu(const std::string& type) {
    const auto browse = [this](upgrade_menu_state list, const GearList& items, int first) {
        browsing_ = list;
        // Copies the list but shares the items: changes to an item show on the boat too, while
        // items added to the boat's list later do not appear here until the menu is opened again.
        gear_data = items;
        gear_index = first;
    };
    const boat& owned = docked_boat();
    // Rigs and engines open at the fitted item, traps and extras at the first. An unknown type
    // matches nothing and leaves the previous list in place.
    if (type == "traps") browse(upgrade_menu_state::traps, owned.traps, 0);
    if (type == "rigs") browse(upgrade_menu_state::rigs, owned.rigs, get_equipped_index(owned.rigs));
    if (type == "engine") browse(upgrade_menu_state::engine, owned.engine, get_equipped_index(owned.engine));
    if (type == "extras") browse(upgrade_menu_state::extras, owned.extras, 0);

    open_page(viewer, browsing_ == upgrade_menu_state::traps || browsing_ == upgrade_menu_state::rigs);
    load_viewer();
}

void upgrade::load_upgrade_menu() {
    open_page(upgrade_menu->object(), false);
    gear_index = 0;
    upgrade_menu->load_metadata();
}

void upgrade::load_inventory() {
    open_page(inventory, true);
    docked_boat().load();
    update_gear_capacity();
}

void upgrade::load_captains_menu() {
    open_page(captain_menu, false);
    gear_index = 0;
    docked_boat().load();
    // These tiles pay as the levels page does.
    upgrade_menu->load_metadata();
    for (level_stat_tile* tile : captain_menu->find_all<level_stat_tile>(true)) tile->load_metadata();
}

void upgrade::unload() {
    release_rows(inventory_tiles);
    GameManager::instance->prop_scene->hide();
    hide();
}

// Pages are shown one at a time, so at most one of these runs.
void upgrade::resume() {
    if (viewer->shown()) load_viewer();
    if (inventory->shown()) list_inventory();
}

// ---- The gear load and the inventory

float upgrade::label_gear_capacity() {
    boat& owned = docked_boat();
    // Recounts the load first, so the label and the ratio come from current figures.
    owned.calculate_gear();
    guage->guage_ratio->text = fmt::format("{}/{}", owned.current_gear_value, owned.gear_capacity);
    // A load of 120 against 500 gives 0.24; a capacity of zero gives 0 instead of a division by
    // zero.
    return owned.gear_capacity > 0 ? float(owned.current_gear_value) / float(owned.gear_capacity) : 0;
}

// Leaves the inventory list as it is, unlike update_gear_capacity.
void upgrade::snap_gear_capacity() { guage->snap_target(label_gear_capacity()); }

void upgrade::update_gear_capacity() {
    guage->set_target(label_gear_capacity());
    list_inventory();
}

// Lists the fitted primary rig, then the gear on board, then the gear at sea.
void upgrade::list_inventory() {
    release_rows(inventory_tiles);
    RowStack rows(*inventory_content, -30, 55);
    const auto add_row = [&](const GearPtr& item, int index, Ref<pin> at_sea) {
        inventory_tile& tile = rows.add(*ObjectManager::instance->inventory_tile, inventory_tiles);
        // Counts within the row's own list, so it repeats: a rig, two items and one pin get 0, 0,
        // 1 and 0. Read it together with deployed to know which list is meant.
        tile.index = index;
        tile.pin = at_sea;
        tile.deployed = bool(at_sea);
        tile.load_metadata(item);
    };

    const boat& owned = docked_boat();
    if (owned.primary_rig_equipped) add_row(owned.primary_rig, 0, nullptr);
    for (int i = 0; i < std::ssize(owned.gear_inventory); ++i) add_row(owned.gear_inventory[i], i, nullptr);
    for (int i = 0; i < std::ssize(owned.pin_list); ++i) add_row(owned.pin_list[i]->gear_data, i, owned.pin_list[i]);
    inventory_empty->set_shown(inventory_tiles.empty());
    // The row position runs downwards into negatives: -580 gives a height of 555, while -300 would
    // give 275 and is raised to 500.
    set_list_height(*inventory_content, std::max(-rows.y() - 25, 500.0f));
}

}  // namespace brinehold
