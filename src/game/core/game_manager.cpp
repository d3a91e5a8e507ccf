/*
 * Keeps the scene-wide state that other code reads through `instance`: the frame clock, the
 * weather with its music, the four rope rigs and the boat in play. A change of boat runs through
 * set_current_boat, which first has put_away_current_boat undo what the old boat left behind, such
 * as its throttle, steering and shifted centre of mass. The gear handlers act on whichever boat is
 * current and do nothing when there is none. on_create sets `instance`, so it has to run before
 * anything that uses it.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/physics/rope.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/marina.h"
#include "game/boat/rig_camera.h"
#include "game/core/data_manager.h"
#include "game/core/gear_data.h"
#include "game/core/weather_rules.h"
#include "game/online/social_login.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/rig.h"
#include "game/zones/rope_controller.h"

namespace brinehold {
namespace {

/// Metres. Paravanes steady a boat by pulling its centre of mass down to here.
constexpr float steadied_center_of_mass_height = -7.5f;

}  // namespace

void GameManager::on_create() {
    instance = this;
    // From a last frame time of 0, the first update measures all the running time so far, and only
    // the cap in on_update keeps that from becoming one huge step.
    deltaTime = _lastframetime = 0;
    fixedDeltaTime = Scene::physics_step_seconds;
    platform = current_platform().device->kind();
    original_width = int(input().screen_size().x);
    original_height = int(input().screen_size().y);
    layer_boat = scene().layer("boat");
    layer_no_collision = scene().layer("no_collision");
    SaveManager::instance->pro_chest_time_stamp = SaveManager::instance->basic_chest_time_stamp = now();
    zones->show();
    social_login->load_metadata();
}

void GameManager::on_start() { start_routine(StartRoutine()); }

void GameManager::on_update() {
    // The whole of a long stall in one step would fling the lure away and wear the tackle through.
    deltaTime = std::min(scene().real_time() - _lastframetime, Scene::longest_frame_seconds);
    // The uncapped time is stored, so whatever the cap cut off is dropped and not made up in the
    // next frame.
    _lastframetime = scene().real_time();
}

void GameManager::update_weather() {
    const PlayerState& player = *SaveManager::instance;
    // A coin toss, since range leaves out its upper bound. Without a result the waves stay as they
    // are.
    if (const auto waves = choose_waves(player, rng().range(0, 2) == 1)) rig_camera->waves(*waves);
    // Without a result the present weather stays, but the camera and the music are still set again
    // from it.
    weather_type = choose_weather(player, now().hour()).value_or(weather_type);
    rig_camera->weather(weather_type);
    update_music(weather_type);
}

void GameManager::update_music(brinehold::weather_type type) {
    for (const auto& place : DataManager::instance->marinas_and_ports()) place->update_music(type);
    for (const auto& derrick : DataManager::instance->oil_derrick_list) derrick->update_music(type);
}

std::array<Ref<rope_controller>, 4> GameManager::rope_rigs() const {
    return {rope_rig_primary_left, rope_rig_primary_right, rope_rig_secondary_left, rope_rig_secondary_right};
}

// Works at once, while enable_ropes is a routine that has to be started and waits for a physics
// step. Disable the ropes before moving hulls and enable them after.
void GameManager::disable_ropes() {
    for (const auto& rig : rope_rigs()) rig->rope->set_enabled(false);
}

Routine GameManager::enable_ropes() {
    // The hulls reach their new place in the next step; a live rope would whip across the gap.
    co_await physics_step;
    for (const auto& rig : rope_rigs()) rig->rope->set_enabled(true);
}

void GameManager::gear_lowered_primary() {
    if (!current_boat) return;
    ui_hud::instance->overlay->fade("GEAR DEPLOYED");
    current_boat->drag();
}

void GameManager::gear_lowered_secondary() {
    if (!current_boat) return;
    ui_hud::instance->overlay->fade("PARAVENE DEPLOYED");
    ui_hud::instance->boat_controls->button_paravene->interactable = true;
    const Vec3 usual = current_boat->default_center_of_mass;
    // Only the height changes. gear_raised_secondary puts the default back.
    current_boat->set_center_of_mass({usual.x, steadied_center_of_mass_height, usual.z});
}

void GameManager::gear_raised_primary() {
    if (current_boat && current_boat->primary_rig) current_boat->primary_rig->rig->raise();
}

void GameManager::gear_raised_secondary() {
    if (!current_boat) return;
    if (current_boat->secondary_rig) current_boat->secondary_rig->rig->raise();
    current_boat->set_center_of_mass(current_boat->default_center_of_mass);
}

void GameManager::set_current_boat(Ref<brinehold::boat> next) {
    // The boat already in play is not put away, only loaded again. This has to come before the
    // assignment below, because put_away_current_boat finds the old boat in current_boat.
    if (current_boat && current_boat != next) put_away_current_boat(next);
    current_boat = next;
    if (!next) return;
    next->load();
    next->load_pins();
    rig_camera->orbit_target(next->min_camera_zoom);
    next->show();
}

// Needs a current boat. `next` may be none.
void GameManager::put_away_current_boat(Ref<brinehold::boat> next) {
    brinehold::boat& old = *current_boat;
    if (old.deployed) {
        // Saved before the rigs are reset, so that the save sees the boat as it was in use.
        SaveManager::instance->save_boat(old);
        old.reset_rigs();
        if (next && next->deployed) next->reset_ropes();
    }
    old.unload();
    old.cull_sensor->show();
    // The boat may have sailed since its sensor was last placed, so the sensor moves to where the
    // boat is left.
    old.cull_sensor->object().set_position(old.object().position());
    // A lowered paravane may have pulled the centre of mass down, and the boat would otherwise
    // keep that after it is put away.
    old.set_center_of_mass(old.default_center_of_mass);

    boat_controls& helm = *ui_hud::instance->boat_controls;
    helm.close_notification();
    helm.force_throttle(0);
    player_avatar->hide();
    old.driving = false;
    helm.reset_steering();
}

}  // namespace brinehold
