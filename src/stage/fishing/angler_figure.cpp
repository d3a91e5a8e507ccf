#include "stage/fishing/angler_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/spring_follow.h"
#include "engine/scene/animator.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/pole.h"
#include "stage/models/tackle/tackle_models.h"

namespace brinehold {

using namespace angling;

namespace {

/// The share of the deck's rocking that the legs do not take up.
constexpr float sway = 0.25f;
/// Newtons a metre. Reeling an empty lure pulls about as hard as a fish does, but must not look it.
constexpr float stiffness_in_a_run = 4000, stiffness_with_fish = 6000, stiffness_without = 36000;
/// Metres that the tip trails for each unit of the swing's speed.
constexpr float whip = 0.035f;
// From the angler's feet.
const Vec3 left_elbow{-0.42f, 0.72f, 0.05f}, right_elbow{0.42f, 0.78f, 0.2f}, idle_hand{0.35f, 0.75f, 0.45f};

/// How far whatever is at the lure jerks the rod's tip, in metres, `seconds` into it.
float tug(const FishingManager& fight, float seconds) {
    const auto beat = [seconds](float a_second) { return std::sin(2 * pi * a_second * seconds); };
    if (fight.fish_on) return 0.25f + (fight.fish_sprinting ? 0.16f : 0.07f) * (beat(2.3f) + 0.6f * beat(3.7f));
    if (fight.fish_hooked) return 0.22f + 0.16f * beat(1.618f);
    return fight.fish_biting ? 0.12f * std::max(beat(4.5f) * beat(0.9f), 0.0f) : 0;
}

}  // namespace

void AnglerFigure::on_physics_step() {
    const FishingManager& fight = manager();
    const float loaded = fight.fish_sprinting ? stiffness_in_a_run : stiffness_with_fish;
    tip_spring->stiffness = fight.fish_on ? loaded : stiffness_without;

    tug_seconds_ += GameManager::fixedDeltaTime;
    const Vec3 swing = object().rotation() * Vec3{-rig->accelerometer_speed.x, 0, rig->accelerometer_speed.z};
    const Vec3 offset = swing * whip - normalized(rig->lure_dir + axis::up) * tug(fight, tug_seconds_);
    rig->bend_rb->add_force(offset * tip_spring->stiffness);
}

void AnglerFigure::on_animate() {
    Animator& pose = *rig->tension_controller;
    const auto ease = [&pose](const char* parameter, bool on) {
        pose.set_float(parameter, lerp(pose.get_float(parameter), on ? 1 : 0, 5 * frame_time()));
    };
    if (!rig->lure_trigger->shown()) ease("tension", false);
    ease("long rod", spot().pole && spot().pole->length > 6);
    ease("braced", manager().fish_on);
    ease("aside", rig->fish_results->shown());
    keep_balance();
    frame_lure();
}

void AnglerFigure::on_late_update() {
    rod_hand->set_shown(spot().handle && spot().handle->object().is_within(*rig->pivot));
    rod_forearm->look_at(object().to_world(left_elbow));
    reach_for_crank();
}

void AnglerFigure::keep_balance() {
    const Quat deck = rig->object().rotation();
    object().set_rotation(lerp(look_rotation(deck * axis::forward * Vec3{1, 0, 1}), deck, sway));
}

void AnglerFigure::frame_lure() {
    // The camera lets the lure move across the picture before it turns, so that the rod and the sea stay in view.
    VirtualCamera& camera = *rig->vcam_lure;
    const Vec3 sight = normalized(rig->look_at->position() - camera.object().position());
    const float above_gaze = degrees(std::asin(sight.y)) + gaze;
    const float bearing = signed_angle(object().forward(), sight * Vec3{1, 0, 1}, axis::up);
    camera.screen_position = {std::clamp(0.5f + 0.5f * bearing / camera.lens.field_of_view, 0.25f, 0.75f),
                              std::clamp(0.5f - 0.8f * above_gaze / camera.lens.field_of_view, 0.24f, 0.8f)};
}

void AnglerFigure::reach_for_crank() {
    const Ref<reel> held = rod_hand->shown() ? spot().reel : nullptr;
    crank_reach_ = move_towards(crank_reach_, held && rig->lure_trigger->shown() ? 1 : 0, 4 * frame_time());
    crank_hand->set_shown(held && crank_reach_ > 0);
    if (!crank_hand->shown()) return;
    crank_hand->set_position(
        lerp(object().to_world(idle_hand), held->handle->to_world(crank_knob), smooth_step(0, 1, crank_reach_)));
    crank_forearm->look_at(object().to_world(right_elbow));
}

}  // namespace brinehold
