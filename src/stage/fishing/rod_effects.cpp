#include "stage/fishing/rod_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/spring_follow.h"
#include "engine/scene/animator.h"
#include "game/boat/water_interface.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_prop.h"

namespace brinehold {

using namespace angling;

namespace {

/// Newtons a metre. Reeling an empty lure pulls about as hard as a fish does, but must not look it.
constexpr float stiffness_in_a_run = 3400, stiffness_with_fish = 5200, stiffness_without = 36000;
/// A species' model at scale 1, in metres.
constexpr float model_length = 0.9144f;
/// Deeper than this, in metres, a lure leaves the surface undisturbed.
constexpr float deepest_swirl = 1;

Vec3 on_surface(Vec3 point) {
    return {point.x, GameManager::instance->water_interface->GetWaterHeightAtLocation(point.x, point.z), point.z};
}

float hooked_length() { return spot().fish_data.scale * model_length; }

}  // namespace

void RodEffects::on_animate() {
    Animator& pose = *rig->tension_controller;
    if (!rig->lure_trigger->shown()) pose.set_float("tension", lerp(pose.get_float("tension"), 0, 4 * frame_time()));
    pose.set_float("aside", lerp(pose.get_float("aside"), rig->fish_results->shown() ? 1 : 0, 6 * frame_time()));
    const float loaded = manager().fish_sprinting ? stiffness_in_a_run : stiffness_with_fish;
    tip_spring->stiffness = manager().fish_on ? loaded : stiffness_without;
    hand->set_shown(spot().handle && spot().handle->object().is_within(*rig->pivot));
    rig->lure_trigger->set_position(on_surface(rig->object().to_world({0, 0, 1.8f})));
    sag_line(pose.get_float("tension"));
    stir_water();
    frame_lure();
}

void RodEffects::frame_lure() {
    // The camera lets the lure move across the picture before it turns, so that the rod and the sea stay in view.
    VirtualCamera& camera = *rig->vcam_lure;
    const Vec3 sight = normalized(rig->look_at->position() + camera.look_offset - camera.object().position());
    const float elevation = degrees(std::asin(sight.y));
    camera.screen_position.y = std::clamp(0.5f - 0.8f * elevation / camera.lens.field_of_view, 0.14f, 0.75f);
    const float bearing = signed_angle(rig->object().forward(), sight * Vec3{1, 0, 1}, axis::up);
    camera.screen_position.x = std::clamp(0.5f + 0.5f * bearing / camera.lens.field_of_view, 0.25f, 0.75f);
}

void RodEffects::sag_line(float tension) {
    const Vec3 tip = rig->end_pt->position(), lure = rig->lure_pt->position();
    Vec3 middle = lerp(tip, lure, 0.4f);
    if (rig->casting)
        middle.y += 0.1f * glm::distance(tip, lure);
    else
        middle.y = lerp(std::min(on_surface(middle).y + 0.1f, middle.y), middle.y, 0.92f * tension);
    rig->sag_pt->set_position(middle);
}

void RodEffects::stir_water() {
    const Vec3 lure = rig->lure_pt->position(), surface = on_surface(lure);
    splash->object().set_position(surface);
    splash->object().set_rotation(from_euler(Vec3{0}));
    const bool near_surface = rig->lure_trigger->shown() && std::abs(surface.y - lure.y) < deepest_swirl;
    if (was_casting_ && near_surface) splash->emit(26);
    was_casting_ = rig->casting;

    const FishingManager& fight = manager();
    const float commotion = fight.fish_on ? (fight.fish_sprinting ? 60.0f : 24.0f) : rig->reeling ? 9.0f : 0.0f;
    spray->rate = near_surface ? commotion : 0;
}

void ShowcaseFit::on_update() {
    const float length = hooked_length();
    object().set_local_scale(lerp(shortest, longest, inverse_lerp(0.25f, 2.0f * longest, length)) / length);
}

void TackleFraming::on_enable() {
    object().get<OrbitCamera>().horizontal.value = delta_angle(0, rod_rig().object().euler().y);
    object().get<OrbitCamera>().vertical.value = 0.5f;
}

void TackleFraming::on_update() {
    auto& camera = object().get<OrbitCamera>();
    const bool on_lure = camera.look_at && camera.look_at->is_within(rod_rig().rb_lure_static->object());
    camera.look_offset.y = on_lure ? -0.085f : 0;
}

void FishWatcher::on_late_update() {
    const Ref<fish> hooked = manager().current_fish;
    if (!hooked) return;
    heading_ = lerp_angle(heading_, hooked->object().euler().y, 3 * frame_time());
    const Vec3 centre = hooked->center_bone->position();
    object().set_position(centre + from_euler({-14, heading_ + 78, 0}) * axis::forward * (1.7f * hooked_length()));
    object().look_at(centre);
}

}  // namespace brinehold
