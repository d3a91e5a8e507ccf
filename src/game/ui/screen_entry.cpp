/*
 * Sets the scene for the screen that `enter_screen` is given: which camera, objects, sounds and
 * panels are on, and what the camera follows. Each group of screens has its own function, built
 * from shared steps such as `show_world`, `show_dock` and `take_control`. Besides the given state
 * they read `menu_state` and `prev_menu_state` from the HUD, so both have to be up to date before
 * the call. Several record their screen in `gameplay_menu_state`, which `enter_berth` later reads
 * to tell where the player came from.
 */
#include "game/ui/screen_entry.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/drone_flight.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/custom_image_effect.h"
#include "game/boat/customize.h"
#include "game/boat/davit.h"
#include "game/boat/dinghy_menu.h"
#include "game/boat/dock.h"
#include "game/boat/dock_navigation.h"
#include "game/boat/drone_controls.h"
#include "game/boat/maintenance.h"
#include "game/boat/map.h"
#include "game/boat/rig_boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/career/loot_scene.h"
#include "game/career/results.h"
#include "game/career/shop.h"
#include "game/career/transfer.h"
#include "game/career/upgrade.h"
#include "game/core/data_manager.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/rig_fishing.h"
#include "game/fishing/tacklebox.h"
#include "game/ui/background.h"
#include "game/ui/main_menu.h"
#include "game/ui/overlay.h"
#include "game/ui/screenshot.h"
#include "game/ui/settings.h"
#include "game/ui/shorthand.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/minigame_menu.h"
#include "game/zones/tools.h"

namespace brinehold {

using namespace shorthand;

namespace {

/// The map's pop-ups wait for its camera to settle.
constexpr float pop_up_delay = 0.1618f;
constexpr float drone_launch_height = 15, drone_zoom = 0.025f;

// ---- Steps that several screens share

void cut_camera() { camera_rig().cam->blend_time = 0; }

void use_free_look() {
    camera_rig().camera_index = camera_mode::freelook;
    camera_rig().update_camera_mode();
}

/// Takes the menus' backdrop and their muffling away from the camera.
void open_view(ui_hud& ui) {
    camera_rig().show();
    audio().set_lowpass(AudioManager::unmuffled);
    ui.background->close();
}

void show_world(ui_hud& ui) {
    open_view(ui);
    game().world->show();
}

void show_dock(ui_hud& ui) {
    show_world(ui);
    cut_camera();
    // A menu or store page laid over the dock changes `menu_state` but not this, so it still tells
    // which screen of play lies beneath.
    ui.gameplay_menu_state = ui.menu_state;
    ui.dock->show();
}

void show_at_sea(ui_hud& ui) {
    ui.map_menu->enable_waypoint_tracking();
    show_world(ui);
    current_boat().update_avatar_position();
    ui.top_bar->hide();
}

/// For the helm and the drone, from which the boat can dock and be hoisted.
void take_control(ui_hud& ui, Object& followed, Ref<touchbox> drags, float zoom_floor) {
    game().rig_boat_controls->reset_physics();
    show_at_sea(ui);
    // The bar itself is already hidden by `show_at_sea`. Its back button is hidden as well, so
    // that it stays away if the bar is shown again.
    ui.top_bar->button_back->hide();
    ui.gameplay_menu_state = ui.menu_state;
    catalogue().enable_dock_sensors();
    camera_rig().track(followed);
    camera_rig().register_touchbox(drags);
    camera_rig().update_camera_mode();
    camera_rig().orbit_target(zoom_floor);
    // A boat with neither kind of dinghy has nothing to hoist, so the davit sensors aren't enabled
    // for it here.
    if (current_boat().dinghy || current_boat().super_dinghy) catalogue().enable_davit_sensors();
}

void show_chart(ui_hud& ui) {
    rig_camera& rig = camera_rig();
    map& chart = *game().map;
    chart.camera_map->show();
    rig.hide();
    catalogue().turn_on_terrain_colliders();
    catalogue().turn_off_boats(false);
    game().water_collider->hide();
    // The map has a camera of its own, so the rig's root camera goes off before that one comes on.
    rig.root_cam->set_enabled(false);
    chart.camera_map->set_enabled(true);
    chart.show();
    // The place is still read from the rig although it is hidden: from what it follows or, when it
    // follows nothing, from the rig itself.
    const Vec3 in_view = rig.target ? rig.target->position() : rig.object().position();
    // `opening_place` serves for one opening. The exchange empties it, so the next map opens on
    // `in_view` again unless a new place has been set.
    chart.snap(std::exchange(chart.opening_place, std::nullopt).value_or(in_view));
    if (rig.target) rig.track(rig.target);
    ui.map_menu->show();
    ui.map_menu->load_metadata();
}

void hide_sea(ui_hud& ui) {
    hide_all(game().ocean, game().world, ui.background);
    camera_rig().disable_sky();
}

// ---- In the world

Routine enter_boat(ui_hud& ui) {
    boat& driven = current_boat();
    driven.anchor_unlock();
    camera_rig().calm_zone = false;
    ui.main_menu->settings->update_wave_mode();
    take_control(ui, driven.object(), ui.boat_controls->touchbox, driven.min_camera_zoom);
    ui.boat_controls->load_metadata();
    ui.boat_controls->show();
    ui.tools->gear_index = 0;
    // The boat can be gone by the end of the frame, so it is looked up again afterwards and not
    // reached through `driven`.
    co_await end_of_frame;
    if (game().current_boat) current_boat().start_engine();
}

void enter_drone(ui_hud& ui) {
    ui.drone_controls->load_metadata();
    Object& drone = game().drone_controller->object();
    drone.show();
    // The drone starts 15 above the boat, and is put there before `take_control` has the camera
    // follow it.
    drone.set_position(current_boat().object().position() + drone_launch_height * axis::up);
    take_control(ui, drone, ui.drone_controls->touchbox, drone_zoom);
    // Drags now go to the drone's touchbox, and the boat is left with no throttle.
    ui.boat_controls->force_throttle(0);
    ui.drone_controls->show();
}

void enter_dinghy_menu(ui_hud& ui) {
    ui.boat_controls->force_throttle(0);
    ui.dinghy_menu->show();
    ui.dinghy_menu->load_metadata();
    show_at_sea(ui);
    // `tender_menu` shares this entry but doesn't show the davit's camera.
    if (ui.menu_state == menu_state::dinghy_menu) current_boat().davit_rig->vcam_davit->show();
}

void enter_minigame(ui_hud& ui) {
    ui.minigame_menu->show();
    ui.minigame_menu->load_metadata();
    show_at_sea(ui);
}

// Casting, reeling and the results each run through this again, so its steps have to bear being
// repeated.
void enter_fishing(ui_hud& ui) {
    current_boat().anchor_lock();
    show_world(ui);
    ui.top_bar->hide();
    ui.fishing_controls->load_metadata();
    game().rig_fishing->vcam_gear->hide();
}

void enter_tacklebox(ui_hud& ui) {
    show_world(ui);
    ui.tacklebox->load_metadata();
}

// `screen` is the transfer or the results. The two need no common base, as they are only asked for
// `show` and `load_metadata`.
void enter_sale(ui_hud& ui, auto& screen) {
    hide_all(ui.top_bar, ui.top_bar->button_back);
    show_world(ui);
    ui.gameplay_menu_state = ui.menu_state;
    screen.show();
    screen.load_metadata();
    cut_camera();
    use_free_look();
}

Routine enter_map(ui_hud& ui) {
    hide_sea(ui);
    // The curtain starts before the wait for the frame's end and the map's camera comes on after
    // it, so that the cut happens behind the curtain.
    ui.overlay->black_flash();
    // The map can be opened with no current boat, and then there is nothing to detach.
    if (game().current_boat) current_boat().object().set_parent(nullptr);
    hide_all(camera_rig().minimap_cam, game().map->camera_map);
    co_await end_of_frame;
    catalogue().check_chest_spawn();
    show_chart(ui);
    co_await wait_seconds(pop_up_delay);
    ui.overlay->pop_up->show();
}

Routine enter_auto_soak(ui_hud& ui) {
    // This is the same chart as in `enter_map`, but with the tools shown, and without the curtain
    // or the wait for the frame's end.
    hide_sea(ui);
    ui.tools->show();
    ui.tools->load_metadata();
    show_chart(ui);
    co_await wait_seconds(pop_up_delay);
    ui.overlay->pop_up->show();
}

// ---- At the berth

/// The menus, the store and the screenshot mode: laid over the last screen of play, they leave its camera as it was.
bool laid_over_play(menu_state state) {
    // The main menu's pages are tested as a range, 9 to 16 in `menu_state`, so a page numbered
    // outside it wouldn't be counted.
    return (state >= menu_state::main_menu_home && state <= menu_state::main_menu_market_prices) ||
           is_store_page(state) || state == menu_state::help_menu || state == menu_state::screenshot;
}

void enter_berth(ui_hud& ui) {
    // The player's own view is kept among the berth's screens and the pages opened from them. An angle taken
    // elsewhere, at the helm or in the showroom, would put the camera ashore or among the pilings.
    const bool from_the_berth =
        is_at_berth(ui.prev_menu_state) || (laid_over_play(ui.prev_menu_state) && is_at_berth(ui.gameplay_menu_state));
    // Coming back from settings opened at the dock, `gameplay_menu_state` is still `dock` and the
    // view is kept. Coming back from settings opened at the helm it is `boat`, and the view is
    // taken afresh.
    if (!from_the_berth) camera_rig().take_berth_view();
    ui.pre_purchase_menu_state = ui.menu_state;
    ui.map_menu->enable_waypoint_tracking();
    // This overwrites `gameplay_menu_state`, so `from_the_berth` has to be worked out before it.
    show_dock(ui);
    ui.dock->load_metadata();
    catalogue().disable_dock_sensors();
    use_free_look();

    // One entry serves both states: choosing shows the list of boats alone, and otherwise the
    // boat's panel and the arrows are shown in its place.
    const bool choosing = ui.menu_state == menu_state::boat_selection;
    ui.dock->boat_selection->set_shown(choosing);
    ui.dock->dock_boat->set_shown(!choosing);
    // At the first berth too, or the arrows that lead from it to the others would never show.
    ui.dock->dock_navigation->set_shown(!choosing);
}

void enter_upgrade(ui_hud& ui) {
    upgrade& screen = *ui.dock->upgrade;
    show_dock(ui);
    camera_rig().lerp(current_boat().object());
    screen.show();
    // Only `dock_upgrade` itself loads the screen anew. The selection keeps what is loaded and at
    // most resumes it.
    if (ui.menu_state != menu_state::dock_upgrade) {
        const bool from_elsewhere =
            ui.prev_menu_state != menu_state::dock_upgrade && ui.prev_menu_state != ui.menu_state;
        // Stepping in from `dock_upgrade` needs no resuming, but a return from, say,
        // `purchase_gold` does.
        if (from_elsewhere) screen.resume();
        return;
    }
    // The gear is worked out first, so that what the screen then loads from the boat is current.
    current_boat().calculate_gear();
    screen.load_metadata();
    screen.snap_gear_capacity();
}

void enter_maintenance(ui_hud& ui) {
    show_dock(ui);
    ui.dock->maintenance->load_metadata();
    camera_rig().track(current_boat().object());
    ui.dock->maintenance->show();
}

void enter_customize(ui_hud& ui) {
    customize& screen = *ui.dock->customize;
    ui.top_bar->hide_shortcuts();
    show_dock(ui);
    screen.show();
    camera_rig().register_touchbox(screen.touchbox);
    // A selection page only keeps the camera on the boat. The load below is left to
    // `dock_customize`, so stepping into a selection doesn't reload the screen.
    if (ui.menu_state != menu_state::dock_customize) return camera_rig().track(current_boat().object());
    camera_rig().lerp(current_boat().object());
    screen.load_metadata();
}

// ---- Sets of their own

void show_showroom(ui_hud& ui) {
    // `open_view` is used and not `show_world`, because the showroom is seen without the world,
    // which is hidden next.
    open_view(ui);
    hide_world();
    cut_camera();
    use_free_look();
    game().shop->show();
    camera_rig().track(game().shop);
}

void enter_shop(ui_hud& ui) {
    // Recorded here and not in `show_showroom`, which the screenshot mode calls too and which
    // leaves the recorded screen of play alone.
    ui.gameplay_menu_state = menu_state::shop;
    show_showroom(ui);
    ui.shop->show();
    ui.shop->load_metadata();
    // The opening angle is set after the shared steps. The screenshot mode doesn't come through
    // here, so these two values aren't put back for a photograph.
    camera_rig().vcam_freelook->horizontal.value = 130;
    camera_rig().vcam_freelook->vertical.value = 0.3f;
}

void enter_loot(ui_hud& ui) {
    open_view(ui);
    catalogue().turn_off_boats(false);
    cut_camera();
    camera_rig().disable();
    camera_rig().track(game().loot_scene->object());
    game().loot_scene->open();
    ui.top_bar->hide();
}

void enter_aquarium(ui_hud& ui) {
    hide_all(game().ocean, ui.top_bar, ui.background);
    camera_rig().show();
    camera_rig().image_effect->set_enabled(false);
    for (const auto& source : {audio().ambient, audio().birds, audio().weather}) source->stop();
    hide_world();
    game().aquarium_scene->show();
    // The scene's ambient light and reflection are replaced with the aquarium's own, and the
    // former values aren't kept here.
    lighting().ambient = camera_rig().aquarium.ambient_color;
    lighting().reflection = camera_rig().aquarium.cubemap;
    ui.overlay->black_flash();
    ui.aquarium->show();
    ui.aquarium->load_metadata();
}

void enter_screenshot(ui_hud& ui) {
    hide_all(ui.background, ui.top_bar);
    ui.screenshot->show();
    // Its own way out, whichever way it was come to.
    ui.screenshot->touchbox->show();
    ui.screenshot->content->show();
    // The previous screen decides which scene to set up again. The three handled here are the ones
    // that `can_be_photographed` accepts.
    if (ui.prev_menu_state == menu_state::shop) {
        show_showroom(ui);
    } else if (ui.prev_menu_state == menu_state::boat || ui.prev_menu_state == menu_state::dock) {
        show_world(ui);
        camera_rig().update_camera_mode();
        // An empty berth has no boat to look at.
        if (game().current_boat) {
            camera_rig().track(current_boat().object());
            camera_rig().orbit_snap(current_boat().min_camera_zoom);
        }
    } else {
        // From any other screen no camera is set up, and the touchbox isn't registered with the
        // rig either.
        return;
    }
    camera_rig().register_touchbox(ui.screenshot->touchbox);
}

}  // namespace

// Boats are turned off through the catalogue, apart from the world object. The menu pages call
// this too. `show_world` brings back the world object but doesn't itself turn the boats on.
void hide_world() {
    catalogue().turn_off_boats(false);
    game().world->hide();
}

// The boat, the map and the auto soak are routines that wait for a frame or a moment, so this one
// isn't finished until they are. The other screens are set up in one go.
Routine enter_screen(ui_hud& ui, menu_state state) {
    switch (state) {
        case menu_state::boat: co_await enter_boat(ui); break;
        case menu_state::map: co_await enter_map(ui); break;
        case menu_state::auto_soak: co_await enter_auto_soak(ui); break;
        case menu_state::drone: enter_drone(ui); break;
        case menu_state::dinghy_menu:
        case menu_state::tender_menu: enter_dinghy_menu(ui); break;
        case menu_state::minigame_menu: enter_minigame(ui); break;
        case menu_state::fishing_cast:
        case menu_state::fishing_reel:
        case menu_state::fishing_results: enter_fishing(ui); break;
        case menu_state::tacklebox:
        case menu_state::tacklebox_selection: enter_tacklebox(ui); break;
        case menu_state::transfer: enter_sale(ui, *ui.transfer); break;
        case menu_state::results: enter_sale(ui, *ui.results); break;
        case menu_state::dock:
        case menu_state::boat_selection: enter_berth(ui); break;
        case menu_state::dock_upgrade:
        case menu_state::dock_upgrade_selection: enter_upgrade(ui); break;
        case menu_state::dock_maintenance: enter_maintenance(ui); break;
        case menu_state::dock_customize:
        case menu_state::dock_customize_selection: enter_customize(ui); break;
        case menu_state::shop: enter_shop(ui); break;
        case menu_state::loot: enter_loot(ui); break;
        case menu_state::aquarium: enter_aquarium(ui); break;
        case menu_state::screenshot: enter_screenshot(ui); break;
        // What is left are the main menu's pages, the store's pages and help. A new screen without
        // a case would also land here, and `enter_menu` does nothing with a state it has no page
        // for.
        default: enter_menu(ui, state);
    }
}

}  // namespace brinehold
