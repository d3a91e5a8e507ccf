/*
 * Moves one set of helm props onto the mounts of the boat given to load(), and drives them each
 * frame from the rudder and the throttle slider. load_iks() ties the captain's hands to the props
 * that are shown, so it has to come after load(). unload() takes the props back under this object
 * and hides them.
 */
#include "game/boat/rig_boat_controls.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/ship.h"
#include "engine/physics/spring_follow.h"
#include "engine/physics/two_bone_ik.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/davit.h"
#include "game/boat/flag.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/gear_holder.h"

namespace brinehold {

namespace {

constexpr float settling_seconds = 0.25f;
constexpr float neutral_band = 0.1f, clutch_seconds = 0.24f;

/// A prop without a mount is hidden.
void mount(Object& fitting, Ref<Object> place) {
    fitting.set_shown(bool(place));
    if (!place) return;
    fitting.attach_to(*place);
    fitting.set_local_scale(1);
}

void mount(SpringFollow& fitting, Ref<Object> place) {
    mount(fitting.object(), place);
    fitting.snap();
}

// With no weight on rotation, the hand reaches the handle but is not turned to match it.
void grip(TwoBoneIk& hand, Ref<Object> handle) {
    hand.target = handle;
    hand.position_weight = 1;
    hand.rotation_weight = 0;
}

}  // namespace

void rig_boat_controls::load(boat& host) {
    loaded_boat = host;
    mount(*compass, host.compass);
    mount(*steering_wheel_base, host.steering_wheel);
    mount(*steering_wheel_base_large, host.steering_wheel_large);
    mount(*throttle, host.throttle);

    // Without a gear holder, a GPS or a staff, the matching props are not touched at all, so
    // load() relies on unload() having hidden them after the previous boat.
    if (host.gear_holder) {
        if (host.gear_equipped(gear_type::gps)) mount(*radar, host.gear_holder->radar_spawnpoint);
        mount(*antenna_left, host.gear_holder->antenna_spawnpoint_left);
        mount(*antenna_right, host.gear_holder->antenna_spawnpoint_right);
    }
    if (host.flag_staff) mount(*flag_staff, host.flag_staff);
    // The pivot on the staff prop is used only if the boat has a staff; otherwise the flag goes to
    // the boat's own pivot.
    GameManager::instance->flag->load(host.flag_staff ? *flag_position_pivot : *host.flag_pivot, host.material_flag);
    reset_physics();
}

void rig_boat_controls::unload() {
    // The wrappers let the list hold references; a plain braced list would copy the objects.
    for (Object& fitting : {std::ref(*compass), std::ref(*steering_wheel_base), std::ref(*steering_wheel_base_large),
                            std::ref(*throttle), std::ref(*radar), std::ref(antenna_left->object()),
                            std::ref(antenna_right->object()), std::ref(flag_staff->object())}) {
        fitting.set_parent(object());
        fitting.hide();
    }
}

void rig_boat_controls::load_iks() {
    // The left hand has one target, so the large wheel wins if both wheels are shown.
    const avatar& captain = *GameManager::instance->player_avatar;
    if (steering_wheel_base->shown()) grip(*captain.ik_hand_left, steering_wheel_base_ik_left);
    if (steering_wheel_base_large->shown()) grip(*captain.ik_hand_left, steering_wheel_base_large_ik_left);
    if (throttle->shown()) grip(*captain.ik_hand_right, throttle_ik_right);
}

void rig_boat_controls::reset_physics() { start_routine(reset_physics_routine()); }

Routine rig_boat_controls::reset_physics_routine() {
    co_await wait_real_seconds(settling_seconds);
    // The boat is looked up after the wait, because the player may have changed or left it
    // meanwhile.
    const Ref<boat> host = GameManager::instance->current_boat;
    if (!host) co_return;
    if (host->gear_holder) {
        antenna_left->reset();
        antenna_right->reset();
    }
    if (host->flag_staff) flag_staff->reset();
    if (host->davit_rig) host->davit_rig->Reset();
}

void rig_boat_controls::on_update() {
    if (!loaded_boat || !ui_hud::instance->boat_controls->shown()) return;
    // Resetting the world rotation each frame keeps the dial still while the boat turns under it.
    if (compass->shown()) compass_dial->set_euler(Vec3{0});

    // The first rudder speaks for all, so the boat needs at least one.
    const float steering = loaded_boat->controller->rudders.at(0).angle_percent();
    if (steering_wheel_base->shown()) anim_steering_wheel_base->set_float("steering", steering);
    if (steering_wheel_base_large->shown()) anim_steering_wheel_base_large->set_float("steering", steering);
    if (throttle->shown()) move_lever();
}

void rig_boat_controls::move_lever() {
    gas = ui_hud::instance->boat_controls->slider->value();
    // Within the band the lever keeps its sign, so -0.05 stays -0.05 in "neutral". Beyond it the
    // clutch carries the direction: -0.6 becomes 0.6 in "reverse".
    const bool neutral = std::abs(gas) <= neutral_band;
    anim_throttle->set_float("throttle", neutral ? gas : std::abs(gas));
    anim_clutch->cross_fade(neutral ? "neutral" : gas < 0 ? "reverse" : "forward", clutch_seconds);
}

}  // namespace brinehold
