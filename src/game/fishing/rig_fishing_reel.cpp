#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/floating_body.h"
#include "engine/scene/animator.h"
#include "engine/widgets/controls.h"
#include "game/boat/water_interface.h"
#include "game/fishing/fishing_context.h"

namespace brinehold {

using namespace angling;

namespace {

/// Drawing the rod back faster than this sets the hook, and so does reeling with the slider above that.
constexpr float hook_set_jerk = 1.2f, hook_set_reel_speed = 0.5f;
/// The most that swinging the rod turns a fish, in degrees a second.
constexpr float steering_rate = 10;
/// Over the last metres the reel draws the lure to the boat's side instead of up to the rod's tip.
constexpr float homing_distance = 10;
/// The lure's speed for each unit of tilt and of the rod's action: across the line, and along it.
constexpr float side_tug = 5, back_tug = 10;
/// The force on the rod's tip for each second of pulling: by a fish as heavy as the rod can bear, and by reeling an
/// empty lure at full speed. No fish counts for more than `heaviest_bend` of the first.
constexpr float fish_bend = 1e6f, lure_bend = 5e5f, heaviest_bend = 0.5f;
/// Keeps the lure's nose into its motion.
constexpr float lure_trim = 50;
/// The drag is heard once more line than this runs out in a frame, in metres.
constexpr float audible_run = 0.05f;
constexpr float lure_turn_rate = 1.618f;

float reel_speed() { return controls().slider->value(); }

void keep_playing(AudioSource& sound, bool playing) {
    if (!playing)
        sound.stop();
    else if (!sound.is_playing())
        sound.play();
}

}  // namespace

void rig_fishing::work_lure() {
    lure_dir = normalized(end_pt->position() - rb_lure_active->object().position());
    read_gestures();
    move_lure();
    measure_tensions();
    if (reeling)
        spot().update_reel(distance_delta);
    else
        spot().stop_reel();
    play_reel_sounds();
    wear_tackle();
    const float shown_tension = tension_controller->get_float("tension");
    tension_controller->set_float("tension",
                                  lerp(shown_tension, tension_target, GameManager::deltaTime * tension_accel));
}

void rig_fishing::read_gestures() {
    FishingManager& fight = manager();
    const Vec3 speed = accelerometer_speed;
    if (fight.fish_on) {
        fight.fish_angle += GameManager::deltaTime * std::clamp(2 * speed.x, -1.0f, 1.0f) * steering_rate;
    } else if (fight.fish_hooked && speed.z > hook_set_jerk) {
        tension_controller->play("cast");
        fight.start_fish_battle();
    } else if (fight.fish_hooked && reeling && reel_speed() > hook_set_reel_speed) {
        fight.start_fish_battle();
    }

    if (reeling && !fight.fish_on) {
        tension_target = 1;
        tension_accel = 5.18f * reel_speed() + 1;
    } else if (speed.z > 0.2f && !fight.fish_on) {
        tension_target = 1;
        tension_accel = 6.18f;
    } else if (speed.z < -0.618f) {
        tension_target = 0;
        tension_accel = 6.18f;
    }
}

void rig_fishing::move_lure() {
    const FishingManager& fight = manager();
    Vec3 fish_velocity{0}, drag_velocity{0}, reel_velocity{0};
    if (fight.fish_on) {
        const Vec3 fish_dir = angle_axis(fight.fish_angle, axis::up) * -lure_dir;
        fish_velocity = fish_dir * fight.fish_speed;
        if (!reeling) drag_velocity = lure_dir * (drag / spot().fish_data.weight);
    }
    if (reeling) {
        const Vec3 to_boat = normalized(lure_trigger->position() - rb_lure_active->object().position());
        const float speed = (3 * reel_speed() + 0.5f) * spot().crank_velocity_per_second;
        reel_velocity = (distance <= homing_distance ? to_boat : lure_dir) * speed;
    }
    const float action = spot().data_rod->profile->action;
    Vec3 tug_velocity = glm::cross(axis::up, lure_dir) * forward_tilt * action * side_tug;
    if (!reeling && side_tilt > 0) tug_velocity += lure_dir * side_tilt * action * back_tug;

    net_velocity = fish_velocity + drag_velocity + tug_velocity + reel_velocity;
    if (net_velocity.y > 0 && !water_object_lure_active->touching_water) net_velocity.y = 0;
    // Only the reel ever brings the lure closer.
    if (!reeling) net_velocity -= lure_dir * std::max(glm::dot(lure_dir, net_velocity), 0.0f);
    // With all the line out, a fish pulls against the spool and takes no more.
    if (distance >= line_total_length) net_velocity -= lure_dir * std::min(glm::dot(lure_dir, net_velocity), 0.0f);

    if (!fight.fish_on && !reeling) return;
    bend_rod();
    rb_lure_active->velocity = net_velocity;
    rb_lure_active->add_force_at(normalized(net_velocity) * GameManager::deltaTime * lure_trim, lure_pt->position());
}

void rig_fishing::bend_rod() {
    const float pull = manager().fish_on
                           ? std::min(spot().fish_data.weight / rod_break_tension, heaviest_bend) * fish_bend
                           : reel_speed() * lure_bend;
    const Vec3 bend_force = -lure_dir * pull * GameManager::deltaTime;
    bend_rb->add_force_at(bend_force, end_pt->position());
}

void rig_fishing::play_reel_sounds() {
    const bool running_out = distance_delta < -audible_run;
    audio_reel->pitch = 0.4f * reel_speed() + 0.8f;
    keep_playing(*audio_drag, running_out);
    keep_playing(*audio_reel, reeling && !running_out);
}

void rig_fishing::on_physics_step() {
    if (!lure_in_water()) return;

    Object& swimmer = rb_lure_active->object();
    const Vec3 place = swimmer.position();
    projected_y_lure = GameManager::instance->water_interface->GetWaterHeightAtLocation(place.x, place.z);
    const float height = std::clamp(place.y, projected_y_lure - spot().depth_offset, projected_y_lure);

    const Vec3 heading = normalized(Vec3{net_velocity.x, 0, net_velocity.z});
    if (heading != Vec3{0}) {
        const float turn = GameManager::fixedDeltaTime * lure_turn_rate;
        swimmer.set_rotation(lerp(swimmer.rotation(), look_rotation(heading), turn));
        if (manager().fish_on) fish_pivot->set_rotation(lerp(fish_pivot->rotation(), look_rotation(heading), turn));
    }
    if (height != place.y) rb_lure_active->move_position({place.x, height, place.z});
}

}  // namespace brinehold
