#include "engine/graphics/camera.h"
#include "engine/graphics/ocean.h"
#include "engine/physics/drone_flight.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/custom_image_effect.h"
#include "game/boat/customize.h"
#include "game/boat/dinghy_menu.h"
#include "game/boat/dock.h"
#include "game/boat/dock_navigation.h"
#include "game/boat/drone_controls.h"
#include "game/boat/maintenance.h"
#include "game/boat/map.h"
#include "game/boat/marina_selection.h"
#include "game/boat/rig_camera.h"
#include "game/career/career.h"
#include "game/career/journal.h"
#include "game/career/loot_scene.h"
#include "game/career/market_prices.h"
#include "game/career/purchase.h"
#include "game/career/results.h"
#include "game/career/shop.h"
#include "game/career/transfer.h"
#include "game/career/upgrade.h"
#include "game/core/data_manager.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/fishing_controls.h"
#include "game/fishing/tacklebox.h"
#include "game/ui/background.h"
#include "game/ui/help_menu.h"
#include "game/ui/home.h"
#include "game/ui/main_menu.h"
#include "game/ui/overlay.h"
#include "game/ui/screen_entry.h"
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

void hide_screens(ui_hud& ui) {
    dock& berth = *ui.dock;
    hide_all(ui.shop, ui.transfer, ui.screenshot, ui.tools, ui.boat_controls, ui.dock, berth.dock_boat);
    berth.upgrade->unload();
    hide_all(berth.maintenance, berth.dock_navigation, berth.customize, berth.boat_selection);
    hide_all(ui.map_menu, ui.results, ui.tacklebox, ui.main_menu);

    main_menu& menu = *ui.main_menu;
    hide_all(menu.home, menu.store, menu.journal, menu.multiplayer, menu.settings, menu.career);
    hide_all(menu.contract_selection, menu.market_prices);
    ui.marina_selection->unload();

    purchase& store = *ui.purchase;
    hide_all(ui.purchase, store.gold, store.cash, store.chests, store.earn_gold, store.blue_chip);
    hide_all(ui.fishing_controls, ui.overlay->pop_up, ui.overlay->tacklebox_menu, ui.aquarium, ui.help_menu);
    hide_all(ui.dinghy_menu, ui.minigame_menu, ui.drone_controls, game().drone_controller);
}

/// The map leaves the land undrawn and the boat outside its group, and going back is not the only way out of it.
void undo_map() {
    catalogue().reset_terrain_objects();
    const Ref<boat> afloat = game().current_boat;
    if (afloat && !afloat->object().parent()) afloat->object().set_parent(game().boat_group);
}

void clear_the_deck(ui_hud& ui) {
    rig_camera& rig = camera_rig();
    hide_all(game().boat_range, game().loot_scene, game().aquarium_scene, game().map, game().shop);
    rig.enable_orbit_cam();
    rig.register_touchbox(nullptr);
    ui.top_bar->show();
    ui.top_bar->load_metadata();
    ui.background->open();
    hide_screens(ui);

    game().map->camera_map->set_enabled(false);
    rig.root_cam->set_enabled(true);
    rig.image_effect->set_enabled(true);
    rig.cam->blend_time = rig_camera::usual_blend_time;
    game().ocean->show();
    game().water_collider->show();
    if (ui.prev_menu_state == menu_state::map) undo_map();
    catalogue().turn_on_boats();
    catalogue().disable_davit_sensors();
    audio().set_lowpass(AudioManager::muffled);
    rig.enable_sky();
}

}  // namespace

void ui_hud::switch_menu(brinehold::menu_state state) {
    ++switches_;
    switching_.stop();
    switching_ = start_routine(switch_menu_routine(state));
}

Routine ui_hud::switch_menu_routine(brinehold::menu_state state) {
    // The screenshot view is the screen under it with the HUD put away: whatever leaves it leaves that screen, and
    // nothing returns to the bare view, which has nothing to show without the screen under it.
    const brinehold::menu_state from = menu_state == menu_state::screenshot ? prev_menu_state : menu_state;
    state = showable(state, from);
    // Chests are opened from the store, so coming back from them is no new visit.
    if (is_store_page(state) && !is_store_page(from) && from != menu_state::loot) pre_purchase_menu_state = from;
    // The settings are saved as their page is left, and Back is not the only way off it.
    if (menu_state == menu_state::main_menu_settings) player().save_user_data();
    prev_menu_state = from;
    menu_state = state;

    clear_the_deck(*this);
    co_await enter_screen(*this, state);
    co_await end_of_frame;
}

menu_state ui_hud::showable(brinehold::menu_state state, brinehold::menu_state from) const {
    if (state == menu_state::screenshot) return can_be_photographed(from) ? state : from;
    if (!is_at_berth(state) || game().current_boat_point) return state;
    if (!is_at_berth(gameplay_menu_state)) return gameplay_menu_state;
    return game().current_boat ? menu_state::boat : menu_state::main_menu_home;
}

}  // namespace brinehold
