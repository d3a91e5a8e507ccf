/*
 * Runs the dock screen for the berth in `current_boat_point`. `load_metadata` clears the controls
 * and then shows those for a moored boat or for an empty berth, so it has to run again after a
 * change to either. Mooring makes the berth's boat the current one, which the screens opened from
 * here work on. `deploy` breaks the link between boat and berth and hands over to driving.
 */
#include "game/boat/dock.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/customize.h"
#include "game/boat/dock_navigation.h"
#include "game/boat/flag.h"
#include "game/boat/map.h"
#include "game/boat/marina.h"
#include "game/boat/rig_camera.h"
#include "game/boat/sensor_dock.h"
#include "game/boat/touchbox.h"
#include "game/career/shop.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_profile.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/payment.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

namespace {

constexpr float empty_berth_zoom = 0.35f;

bool can_reset_quota(const boat& docked) {
    // The values 4 and -1 do not count as a quota to reset. A boat with 30 fish counted against a
    // quota of 500 qualifies, but one whose three quotas are all -1 does not, whatever it has
    // counted.
    const auto is_real = [](int quota) { return quota != 4 && quota != -1; };
    return (docked.current_fish_quota != 0 || docked.current_crustacean_quota != 0 ||
            docked.current_shellfish_quota != 0) &&
           (is_real(docked.fish_quota) || is_real(docked.crustacean_quota) || is_real(docked.shellfish_quota));
}

bool is_dark(weather_type weather) {
    return weather == weather_type::night || weather == weather_type::cloudy_night ||
           weather == weather_type::cloudy_rain_night;
}

}  // namespace

void dock::load_metadata() {
    const boat_point& berth = *GameManager::instance->current_boat_point;
    GameManager::instance->rig_camera->lerp(berth.object());
    // Hidden first because the two branches below show only what applies and leave the rest alone.
    // Without this, buttons of the previous berth would remain.
    for (Ref<Object> part : {boat_selection, dock_boat_button_upgrade, dock_boat_button_maintenance,
                             dock_boat_button_customize, dock_boat_button_deploy, dock_boat_button_quota,
                             dock_boat_button_autosoak, dock_boat_button_shop, dock_boat_build_pier_spot})
        part->hide();
    customize->hide();
    dock_boat->show();
    dock_navigation->show();
    dock_navigation->load_metadata();

    berth.boat ? show_boat(*berth.boat) : show_empty_berth(berth);
    ui_hud::instance->top_bar->load_metadata();
}

void dock::show_boat(boat& docked) {
    GameManager& game = *GameManager::instance;
    // Comes first, so that whatever a button opens finds this boat as the current one.
    game.set_current_boat(docked);
    game.rig_camera->lerp(docked.object());
    game.rig_camera->orbit_target(docked.min_camera_zoom);

    for (Ref<Object> button :
         {dock_boat_button_upgrade, dock_boat_button_maintenance, dock_boat_button_customize, dock_boat_button_deploy})
        button->show();
    dock_boat_button_quota->set_shown(can_reset_quota(docked));
    dock_boat_button_autosoak->set_shown(!docked.traps.empty());
    dock_boat_button_quota_cost->text = dock_boat_button_autosoak_cost->text = std::to_string(docked.blue_chip_cost);
}

void dock::show_empty_berth(const boat_point& berth) {
    GameManager& game = *GameManager::instance;
    // Nothing is moored, so there is no current boat until another berth or boat is chosen. The
    // flag and ropes belong to a boat and go too.
    game.set_current_boat(nullptr);
    game.flag->hide();
    for (Ref<rope_controller> rope : game.rope_rigs()) rope->hide();
    game.rig_camera->orbit_target(empty_berth_zoom);

    // A locked berth offers construction and an unlocked one the shop, except at a port, where an
    // unlocked empty berth offers neither.
    dock_boat_button_shop->set_shown(!berth.locked && !game.current_marina->port);
    dock_boat_build_pier_spot->set_shown(berth.locked);
    pier_spot_price_cash->text = "$" + format_grouped(berth.cost_cash, 2);
    pier_spot_price_gold->text = std::to_string(berth.cost_gold);
}

void dock::deploy() {
    GameManager& game = *GameManager::instance;
    ui_hud& hud = *ui_hud::instance;
    boat_point& berth = *game.current_boat_point;
    boat& leaving = *berth.boat;
    // Either hull or fuel at zero keeps the boat in, and the return comes before anything has
    // changed.
    if (leaving.current_hull_health <= 0 || leaving.current_fuel_capacity <= 0)
        return hud.info_stripe->send_message(
            "Fix your boat before deploying! Tap \"Maintenance\" to refuel and repair your vessel.");

    game.set_current_boat(leaving);
    leaving.deployed = true;
    leaving.start_driving();
    // Both ends of the link are cleared before the berth reloads, so that it shows itself as
    // empty. `leaving` was taken from `berth.boat` earlier, while that was still set.
    leaving.boat_point = nullptr;
    berth.boat = nullptr;
    berth.load_metadata();
    berth.sensor_dock->reset();

    game.rig_camera->camera_index = camera_mode::follow;
    hud.switch_menu(menu_state::boat);
    hud.boat_controls->button_light->set_on(is_dark(game.weather_type));
    // Saved last, so that the progress holds the boat as deployed and the berth as free.
    SaveManager::instance->save_progress();
}

void dock::toggle_reset_quota() {
    boat& docked = *GameManager::instance->current_boat;
    // Nothing is reset unless the payment goes through.
    if (!pay(Currency::blue_chip, docked.blue_chip_cost)) return;
    docked.reset_counters();
    SaveManager::instance->save_user_data();
    ui_hud::instance->overlay->fade("QUOTA RESET");
    // Runs `can_reset_quota` again on the new counters, which decides whether the button stays.
    load_metadata();
}

void dock::toggle_auto_soak() {
    // Checks for one chip as the price of entry to the screen, but takes none here.
    if (afford(Currency::blue_chip, 1)) ui_hud::instance->switch_menu(menu_state::auto_soak);
}

void dock::build_pier_spot_cash() {
    const boat_point& berth = *GameManager::instance->current_boat_point;
    if (pay_or_use_gold(Currency::cash, berth.cost_cash, berth.cost_gold)) finish_pier_spot();
}

void dock::build_pier_spot_gold() {
    if (pay(Currency::gold, GameManager::instance->current_boat_point->cost_gold)) finish_pier_spot();
}

// Call only once the berth is paid for, as it does not check. The unlocking has to precede both
// reloads: the dock then swaps the construction offer for the shop button, unless this is a port.
void dock::finish_pier_spot() {
    boat_point& berth = *GameManager::instance->current_boat_point;
    berth.locked = false;
    berth.load_metadata();
    load_metadata();
    AudioManager::instance->Play("fx_power_drill");
    ui_hud::instance->info_stripe->send_message(ui_hud::instance->icon_pier,
                                                "Pier space constructed. You now have room for an additional vessel.");
    SaveManager::instance->save_progress();
}

void dock::open_selection() { ui_hud::instance->switch_menu(menu_state::boat_selection); }

void dock::go_to_shop(const std::string& type) {
    DataManager::instance->build_boat_list(type);
    // The list has just been rebuilt, and an index kept from a longer one could lie past its end.
    ui_hud::instance->shop->shop_index = 0;
    ui_hud::instance->switch_menu(menu_state::shop);
}

void dock::go_to_maintenance() { ui_hud::instance->switch_menu(menu_state::dock_maintenance); }

void dock::go_to_upgrade() { ui_hud::instance->switch_menu(menu_state::dock_upgrade); }

void dock::go_to_customize() {
    // Starts a new visit with no name or colour change counted as unpaid.
    customize->forget_changes();
    ui_hud::instance->switch_menu(menu_state::dock_customize);
    SaveManager::instance->save_boat(*GameManager::instance->current_boat);
}

void dock::find_boat_at_sea() {
    const Refs<boat>& fleet = DataManager::instance->owned_boats;
    // Finds the first boat out on its own. One hanging on a davit is passed over, since it travels
    // with its mother boat.
    const auto away =
        std::ranges::find_if(fleet, [](const Ref<boat>& owned) { return owned->deployed && !owned->stored; });
    // With no boat away, the map still opens, but its opening place is left as it was.
    if (away != fleet.end()) GameManager::instance->map->opening_place = (*away)->object().position();
    ui_hud::instance->top_bar->toggle_map();
}

}  // namespace brinehold
