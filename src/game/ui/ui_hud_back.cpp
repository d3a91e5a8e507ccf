/*
 * Decides where Back leads from the screen now shown. back() starts back_routine, which treats the
 * map and the auto soak itself, because leaving them takes a few frames or a camera blend, and
 * hands other states to leave(), which acts at once. Screens are changed through
 * ui_hud::switch_menu, which also counts the switch. The two waiting routines compare that count
 * after their wait to learn whether another screen was chosen in the meantime.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/virtual_camera.h"
#include "game/boat/boat.h"
#include "game/boat/customize.h"
#include "game/boat/davit.h"
#include "game/boat/dock.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/core/data_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/overlay.h"
#include "game/ui/settings.h"
#include "game/ui/shorthand.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"

namespace brinehold {

using namespace shorthand;

namespace {

void return_to_game(ui_hud& ui) {
    catalogue().reset_terrain_objects();
    ui.switch_menu(ui.gameplay_menu_state);
}

/// Keeps the map up for a moment after the switch, with its overhead camera off so that the next one cuts in.
void linger_on_map() {
    catalogue().reset_terrain_objects();
    // The switch's clear_the_deck hides the map and turns root_cam back on, so this has to run
    // after switch_menu to undo both.
    game().map->show();
    game().map->vcam_overhead->hide();
    game().world->hide();
    game().water_collider->hide();
    camera_rig().root_cam->set_enabled(false);
}

void return_to_sea() {
    game().ocean->show();
    game().water_collider->show();
    game().world->show();
    game().map->hide();
    camera_rig().root_cam->set_enabled(true);
}

Routine leave_map(ui_hud& ui) {
    // Before the switch, because a berth may make another boat current.
    if (game().current_boat) current_boat().object().set_parent(game().boat_group);
    ui.switch_menu(ui.gameplay_menu_state);
    // Read after this routine's own switch, so that a later difference means someone else's. If it
    // is 7 here, another switch_menu call makes it 8 and the sea is not brought back over that
    // screen.
    const int switches = ui.switches();
    game().ocean->hide();
    linger_on_map();
    game().map->camera_map->hide();
    // Set after the switch, because clear_the_deck puts the usual blend time back.
    camera_rig().cam->blend_time = 0;
    ui.overlay->black_flash();
    co_await end_of_frame;

    // A screen chosen meanwhile has laid out a picture of its own.
    if (ui.switches() == switches) {
        catalogue().reset_terrain_objects();
        return_to_sea();
        if (game().current_boat) current_boat().update_world_position();
    }
    co_await end_of_frame;

    // Restored even if another screen was chosen, since the zero blend time and the hidden
    // overhead camera were this routine's doing.
    camera_rig().cam->blend_time = rig_camera::usual_blend_time;
    game().map->vcam_overhead->show();
}

Routine leave_auto_soak(ui_hud& ui) {
    // After a visit to the store, that would only lead back here.
    ui.switch_menu(is_store_page(ui.prev_menu_state) ? ui.gameplay_menu_state : ui.prev_menu_state);
    const int switches = ui.switches();
    linger_on_map();
    // clear_the_deck turned this camera off, but the chart needs it while it lingers through the
    // blend.
    game().map->camera_map->set_enabled(true);
    camera_rig().disable_sky();
    co_await wait_seconds(rig_camera::usual_blend_time);

    // These two come before the count is checked, because they are due whichever screen is up by
    // now.
    game().trap_range->hide();
    game().map->vcam_overhead->show();
    // A screen chosen meanwhile has laid out a picture of its own.
    if (ui.switches() != switches) co_return;
    return_to_sea();
    // The screen that was switched to showed the sky before the chart took it away again.
    camera_rig().enable_sky();
    game().map->camera_map->set_enabled(false);
}

void leave_customize(ui_hud& ui) {
    // While the gold button is shown, Back only opens a dialog: nothing is saved and the screen
    // stays.
    if (ui.dock->customize->button_buy_gold->shown()) return ui.info_stripe->open_mod_dialog();
    player().save_boat(current_boat());
    ui.switch_menu(menu_state::dock);
}

void leave_aquarium(ui_hud& ui) {
    ui.main_menu->settings->update_all();
    // The settings bring the daylight back only while the waves follow the weather.
    camera_rig().weather(game().weather_type);
    audio().ambient->play();
    ui.switch_menu(menu_state::main_menu_career);
    ui.overlay->black_flash();
}

/// The screens that are left at once.
void leave(ui_hud& ui, menu_state state) {
    using enum menu_state;
    switch (state) {
        case loot:
        case screenshot: return ui.switch_menu(ui.prev_menu_state);
        // The boat is reloaded first, so the save below stores what load() leaves and not the
        // state before it.
        case dock_upgrade: current_boat().load(); [[fallthrough]];
        case dock_maintenance:
            player().save_boat(current_boat());
            player().save_user_data();
            return ui.switch_menu(dock);
        case boat_selection: return ui.switch_menu(dock);
        case dock_upgrade_selection: return ui.switch_menu(dock_upgrade);
        case dock_customize: return leave_customize(ui);
        case dock_customize_selection: return ui.switch_menu(dock_customize);
        case shop:
            ui.overlay->black_flash();
            ui.main_menu->settings->update_wave_mode();
            return ui.switch_menu(boat_selection);
        case main_menu_home:
        case main_menu_store:
        case main_menu_journal:
        case main_menu_multiplayer:
        case main_menu_career:
            return_to_game(ui);
            if (ui.gameplay_menu_state == boat || ui.gameplay_menu_state == dock) ui.overlay->black_flash();
            return;
        case main_menu_career_selection: return ui.switch_menu(main_menu_career);
        // Nothing is saved here, because switch_menu_routine saves the user data whenever this
        // page is left.
        case main_menu_settings: return return_to_game(ui);
        case main_menu_market_prices:
        case help_menu: return ui.switch_menu(main_menu_home);
        // switch_menu_routine records this state only on coming from outside the store, so moving
        // between store pages does not change where Back leads. From the boat to gold to cash,
        // Back still returns to the boat.
        case purchase_gold:
        case purchase_cash:
        case purchase_chest:
        case purchase_earn:
        case purchase_blue_chip: return ui.switch_menu(ui.pre_purchase_menu_state);
        case fishing_cast:
            ui.switch_menu(boat);
            current_boat().anchor_unlock();
            return game().rig_fishing->close();
        case tacklebox:
            player().save_progress();
            ui.switch_menu(fishing_cast);
            return game().rig_fishing->vcam_gear->hide();
        case tacklebox_selection: return ui.switch_menu(tacklebox);
        case aquarium: return leave_aquarium(ui);
        case dinghy_menu: current_boat().davit_rig->vcam_davit->hide(); [[fallthrough]];
        case minigame_menu:
        case drone:
        case tender_menu: return ui.switch_menu(boat);
        // Back does nothing in states without a case, such as boat and dock.
        default: return;
    }
}

}  // namespace

// A new press does not stop the routine of an earlier one, so two may overlap.
void ui_hud::back() { start_routine(back_routine()); }

Routine ui_hud::back_routine() {
    if (menu_state == menu_state::map) {
        // With a route being planned, the first Back drops the route and a second one leaves the
        // map.
        if (map_menu->button_travel_here->shown())
            map_menu->cancel_quick_travel();
        else
            co_await leave_map(*this);
    } else if (menu_state == menu_state::auto_soak) {
        // The first Back opens the dialog. map_menu::cancel_auto_soak then calls back() again, and
        // that call leaves only if the dialog is still shown.
        if (info_stripe->cancel_soak->shown() && info_stripe->shown())
            co_await leave_auto_soak(*this);
        else
            info_stripe->open_cancel_soak_dialog();
    } else {
        leave(*this, menu_state);
    }
    co_await end_of_frame;
}

}  // namespace brinehold
