/*
 * Brings the game up in one routine of three stages, with a frame's end awaited before each: the
 * catalogue and the player, then the world, then the home page. The order matters, because later
 * stages use what earlier ones stored, such as the rope rigs, the first marina and the player's
 * state. Tasks that the saves depend on go through load_or_protect_saves, and most others through
 * `guarded`. A later task may therefore run after an earlier one has failed, and should not count
 * on its results.
 */
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/boat/boat_point.h"
#include "game/boat/customize.h"
#include "game/boat/dock.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/core/object_manager.h"
#include "game/fishing/aquarium.h"
#include "game/fishing/fishing_manager.h"
#include "game/online/ads_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/save/legacy_save.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/settings.h"
#include "game/ui/ui_hud.h"
#include "game/zones/rope_controller.h"
#include "game/zones/zone_manager.h"

// Each task of start-up is guarded by itself, so that a fault in one does not strand the player on the loading screen.

namespace brinehold {
namespace {

/// Guards a task that the saved state depends on. What it failed to load, the next save would wipe.
void load_or_protect_saves(std::string_view what, const std::function<void()>& load) {
    // Only exceptions derived from std::exception stop here. They are not thrown on, so the caller
    // carries on and cannot tell that the load failed.
    try {
        load();
    } catch (const std::exception& failure) {
        log_error(std::string(what) + " " + failure.what());
        SaveManager::instance->protect_saves();
    }
}

// Takes a rig out of ObjectManager's rope_rig pool, so the pool has to be filled first. The first
// wait in StartRoutine sees to that.
rope_controller& take_rope_rig(bool primary) {
    auto& rope = ObjectManager::instance->rope_rig->take<rope_controller>();
    rope.primary = primary;
    return rope;
}

}  // namespace

Routine GameManager::StartRoutine() {
    co_await end_of_frame;  // By then every manager has started and the pools are full.
    load_catalogue_and_player();
    co_await end_of_frame;
    load_world();
    co_await end_of_frame;
    open_home();
    // Set last, so that started() stays false until the home page is open.
    started_ = true;
}

void GameManager::load_catalogue_and_player() {
    // One guard covers all three loads, so a failure in the first skips the other two as well as
    // protecting the saves.
    load_or_protect_saves("load_metadata() Error START() routine.", [] {
        DataManager::instance->load_metadata();
        CareerManager::instance->load_metadata();
        FishingManager::instance->load_metadata();
    });
    // `at` throws when a list is too short. If the marina has fewer than two berths,
    // current_marina is set but current_boat_point is not.
    guarded("choosing the first berth", [this] {
        current_marina = DataManager::instance->marina_list.at(0);
        current_boat_point = current_marina->boat_points.at(1);
    });
    load_or_protect_saves("loading the user data:", [] { SaveManager::instance->load_user_data(); });
    // Guarded apart from the load above, so old saves are still checked when the user data could
    // not be read.
    load_or_protect_saves("converting old saves:", [] { SaveManager::instance->legacy_save->check_legacy_saves(); });
    SaveManager::instance->last_logged_in_timestamp = now();
    // Has to be done before open_home, which hides all four rigs through rope_rigs().
    guarded("taking the rope rigs", [this] {
        rope_rig_primary_left = take_rope_rig(true);
        rope_rig_primary_right = take_rope_rig(true);
        rope_rig_secondary_left = take_rope_rig(false);
        rope_rig_secondary_right = take_rope_rig(false);
    });
}

void GameManager::load_world() {
    guarded("listing flags and materials", [] {
        ui_hud::instance->dock->customize->load_flags();
        ui_hud::instance->dock->customize->load_materials();
    });
    guarded("stocking the aquarium", [] { ui_hud::instance->aquarium->load_data(); });
    // These share a guard, so if the core data fails, neither the boats nor the logs are loaded,
    // and the saves are protected once for all three.
    load_or_protect_saves("loading the saves:", [] {
        SaveManager::instance->load_core_data();
        SaveManager::instance->load_boats();
        SaveManager::instance->load_logs();
    });
    guarded("starting the hotspots", [] { ZoneManager::instance->start_timers(); });
    guarded("applying the settings", [] { ui_hud::instance->main_menu->settings->update_all(); });
    // The choice is made from the player's state in SaveManager, so it follows the loading of the
    // saves.
    guarded("setting the weather", [this] { update_weather(); });
    guarded("showing experience", [] { exp_manager::instance->flush_exp(); });
    guarded("signing in", [] { MobileServicesManager::instance->logIn(); });
}

void GameManager::open_home() {
    DataManager& data = *DataManager::instance;
    // Gives 2 or 3, as range leaves out its upper bound.
    SaveManager::instance->ad_count = rng().range(2, 4);
    guarded("preparing the harbours", [&] {
        for (const auto& rig : rope_rigs()) rig->hide();
        for (const auto& place : data.marinas_and_ports()) place->load_metadata();
    });
    // The loading screen may not exist, hence the test. There is no wait in this method, so the
    // steps below still finish within the same frame as the closing.
    if (loading::instance) loading::instance->close();
    guarded("parking the boats", [&] { data.park_owned_boats(); });
    data.load_world_references();
    guarded("showing experience", [] { exp_manager::instance->flush_exp(); });

    ui_hud& hud = *ui_hud::instance;
    // Both states are set before switch_menu, so that the switch already finds them in place.
    hud.gameplay_menu_state = menu_state::dock;
    hud.pre_purchase_menu_state = menu_state::main_menu_home;
    hud.switch_menu(menu_state::main_menu_home);
    guarded("hiding the land", [&] { data.reset_terrain_objects(); });
    // A failure here protects the saves too, or the next save could drop messages that are still
    // owed to the player.
    load_or_protect_saves("showing the unpaid messages:", [&] { hud.info_stripe->restore_unpaid(); });
    guarded("the daily cycle", [] { SaveManager::instance->update_daily_counters(); });
    guarded("starting the ads", [this] { ads->load_metadata(); });
}

}  // namespace brinehold
