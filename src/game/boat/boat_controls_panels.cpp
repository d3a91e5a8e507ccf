/*
 * Runs the side panels and the notification prompt of the boat's controls. Opening a panel hides
 * the buttons and closing it brings them back, while update_side_panels() keeps an open sonar or
 * chart current. The inventory panel is rebuilt from the current boat's hold on each load rather
 * than patched. The notification works in two steps: its type and text are stored first, and a
 * later tap acts on the stored type, with docking also depending on the last result of
 * check_docking().
 */
#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/davit.h"
#include "game/boat/rig_camera.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/ui/row_stack.h"
#include "game/ui/tile_fish_entry.h"
#include "game/ui/tile_storage.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

/// A row of the hold: room for a finger on its dump button, and a little between rows.
constexpr float row_height = 54;
constexpr float minimap_pop_up_scale = 0.5f;

}  // namespace

// Returns the new state, so that callers can do their opening work only when the panel has just
// opened.
bool boat_controls::toggle_side_panel(Object& panel) {
    const bool open = !panel.shown();
    panel.set_shown(open);
    button_inventory->set_shown(!open);
    // A boat without the instrument has no button for it.
    for (Ref<Button> button : {button_gps, button_sonar}) button->set_shown(!open && button->interactable);
    return open;
}

void boat_controls::toggle_inventory() {
    if (toggle_side_panel(*inventory)) load_inventory();
}

// Unlike the other two panels this one has work to do on closing as well: the minimap camera and
// its virtual camera follow the panel's state both ways.
void boat_controls::toggle_gps() {
    const bool open = toggle_side_panel(*gps);
    GameManager::instance->rig_camera->minimap_cam->set_shown(open);
    GameManager::instance->rig_camera->vcam_minimap->set_shown(open);
    if (open) ui_hud::instance->map_menu->update_pins();
}

void boat_controls::toggle_sonar() {
    if (toggle_side_panel(*sonar)) ZoneManager::instance->ping_sonar();
}

void boat_controls::update_side_panels() {
    if (sonar->shown()) {
        // The timer runs down only while the sonar is shown, and nothing in this function winds it
        // up again. Until it is raised elsewhere, every further call pings.
        sonar_timer -= GameManager::deltaTime;
        if (sonar_timer <= 0) ZoneManager::instance->ping_sonar();
    }
    // This return skips the chart work below, so anything that must run with the chart closed
    // belongs above it.
    if (!gps->shown()) return;
    // The chart fades the markers that lie under its buttons, and may have been left with a window over it.
    for (Ref<pop_up_pin> pop_up : ui_hud::instance->map_menu->pop_ups) {
        pop_up->rt->opacity = 1;
        pop_up->rt->takes_input = true;
        pop_up->object().set_local_scale(minimap_pop_up_scale);
        pop_up->update_position_minimap();
    }
}

// Both row lists are released before anything is added, otherwise each reload would stack new rows
// on the old ones. It needs a current boat, which it dereferences unchecked.
void boat_controls::load_inventory() {
    release_rows(storage_tiles);
    release_rows(fish_entry_tiles);

    const boat& current = *GameManager::instance->current_boat;
    RowStack list(*inventory_content, -row_height / 2, row_height);
    add_storage_row("TOTAL STORAGE", current.current_fish_value, current.fish_capacity, list);
    const auto add_section = [&](const char* title, fish_type kind, int counted, int quota) {
        // A kind without a quota loses its heading and its species rows together, unless the boat
        // has a tender_sensor. In that case the heading can read "0/0".
        if (quota <= 0 && !current.tender_sensor) return;
        add_storage_row(title, counted, quota, list);
        add_species_rows(kind, list);
    };
    add_section("FISH QUOTA", fish_type::fish, current.current_fish_quota, current.fish_quota);
    add_section("CRUSTACEAN QUOTA", fish_type::crustaceans, current.current_crustacean_quota, current.crustacean_quota);
    add_section("SHELLFISH QUOTA", fish_type::shellfish, current.current_shellfish_quota, current.shellfish_quota);
    list.finish();
}

void boat_controls::add_storage_row(const std::string& title, int used, int capacity, RowStack& list) {
    tile_storage& row = list.add(*ObjectManager::instance->tile_storage, storage_tiles);
    row.title->text = title;
    row.ratio->text = fmt::format("{}/{}", used, capacity);
    // A capacity of 0 does reach this line, through a section shown for its tender_sensor, and
    // must not become a divisor. The casts keep the fraction: 150 of 600 fills 0.25 of the bar,
    // where integer division would give 0.
    row.bar->set_fill(capacity == 0 ? 0 : float(used) / float(capacity));
}

// Walks the whole hold and keeps one kind, so the rows land under the heading that
// load_inventory() has just added.
void boat_controls::add_species_rows(fish_type kind, RowStack& list) {
    for (const auto& [species_id, stack] : GameManager::instance->current_boat->fish_inventory) {
        if (stack->metadata->type != kind) continue;
        tile_fish_entry& row = list.add(*ObjectManager::instance->tile_fish_entry, fish_entry_tiles);
        row.title->text = stack->metadata->name;
        row.amount->text = std::to_string(stack->quantity) + " lbs";
        row.icon->sprite = stack->metadata->sprite;
        // The row carries the stack itself and not just its text. boat::dump_fish() compares
        // stacks by identity, so a copy would not be recognised there.
        row.data = stack;
    }
}

void boat_controls::open_notification(brinehold::notification_type type, const std::string& text) {
    notification_type = type;
    notification_text->text = text;
    notification->show();
}

void boat_controls::close_notification() { notification->hide(); }

// The first obstacle found wins: towed gear, then the longline, then the paravene. The result
// stays in docking_valid for toggle_notification(), so it is only as fresh as the last call.
void boat_controls::check_docking() {
    const boat& current = *GameManager::instance->current_boat;
    // A disabled paravene button counts as a paravene on the move only when a secondary rig is
    // fitted. Without one the button's state says nothing about gear in the water.
    const bool paravene_moving = !button_paravene->interactable && current.secondary_rig_equipped;
    const char* obstacle = nullptr;
    if (current.rig_pin)
        obstacle = "Retrieve gear before docking";
    else if (current.longline_pin)
        obstacle = "Drop line before docking";
    else if (button_paravene->is_on() || paravene_moving)
        obstacle = "Retrieve paravene before docking";
    docking_valid = !obstacle;
    notification_text->text = obstacle ? obstacle : "Tap to dock boat.";
}

void boat_controls::toggle_notification() {
    if (!notification->shown()) return notification->show();
    // A refused docking leaves the prompt open, so the obstacle stays readable. The enum can still
    // be named here although a field has the same name, because lookup before :: ignores
    // variables.
    if (notification_type == notification_type::dock && !docking_valid) return;

    close_notification();
    boat& current = *GameManager::instance->current_boat;
    switch (notification_type) {
        case notification_type::dock:
            GameManager::instance->current_boat_point->dock();
            // The transfer menu follows docking only when there is something in the hold to
            // transfer.
            if (current.current_fish_value > 0) ui_hud::instance->switch_menu(menu_state::transfer);
            break;
        case notification_type::dinghy: davit_rig->load_boat(current); break;
        case notification_type::tender:
            // With no boat alongside, the tap has merely closed the prompt, and the engine is left
            // running.
            if (!current.boat_alongside) break;
            current.stop_engine();
            ui_hud::instance->switch_menu(menu_state::tender_menu);
            AudioManager::instance->Play("fx_metal", 0.9f);
            break;
        case notification_type::info: break;
    }
}

}  // namespace brinehold
