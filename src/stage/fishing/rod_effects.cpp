#include "stage/fishing/rod_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/animator.h"
#include "game/boat/water_interface.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_prop.h"

namespace brinehold {

using namespace angling;

namespace {

/// A species' model at scale 1, in metres.
constexpr float model_length = 0.9144f;
/// Deeper than this, in metres, a lure leaves the surface undisturbed.
constexpr float deepest_swirl = 1.2f;
/// Metres from the angler's feet to where a lure is lifted out.
constexpr float take_back_reach = 2.8f;
/// Within this many metres everything has its true size.
constexpr float true_size_range = 6;
/// Beyond that, the metres that a fish and a lure are drawn longer for each metre of line.
constexpr float fish_enlargement = 0.085f, lure_enlargement = 0.05f;
constexpr float lure_length = 0.12f;
/// Degrees a second that a lure turns over in flight.
constexpr float tumble_rate = 420;
constexpr float leap_seconds = 0.95f;
/// From the start of one leap to the next, while the fish runs; a resting fish takes twice as long.
constexpr float seconds_between_leaps = 2.2f;

Vec3 on_surface(Vec3 point) {
    return {point.x, GameManager::instance->water_interface->GetWaterHeightAtLocation(point.x, point.z), point.z};
}

float lure_depth() { return on_surface(rod_rig().lure_pt->position()).y - rod_rig().lure_pt->position().y; }

float beyond_true_size() { return std::max(rod_rig().distance - true_size_range, 0.0f); }

}  // namespace

float hooked_length() { return spot().fish_data.scale * model_length; }

void RodEffects::on_animate() {
    rig->lure_trigger->set_position(on_surface(rig->object().to_world(axis::forward * take_back_reach)));
    flying_lure->set_enabled(rig->casting);
    swimming_lure->set_enabled(!rig->casting);
    if (rig->lure_prop_active) {
        const float enlarged = manager().fish_on ? 0 : lure_enlargement * beyond_true_size() / lure_length;
        rig->lure_prop_active->set_local_scale(rig->lure_prop_static->local_scale() * (1 + enlarged));
        // End on, it would be lost in the sky.
        tumble_ = rig->casting ? tumble_ + tumble_rate * frame_time() : 0;
        rig->lure_prop_active->set_local_euler({0, tumble_, 2 * tumble_});
    }
    sag_line();
    stir_water();
    ring_water();
}

void RodEffects::sag_line() {
    const Vec3 tip = rig->end_pt->position(), lure = rig->lure_pt->position();
    const float tension = rig->tension_controller->get_float("tension");
    Vec3 middle = lerp(tip, lure, 0.25f);
    if (rig->casting)
        middle.y += 0.06f * glm::distance(tip, lure);
    else
        middle.y = lerp(std::min(on_surface(middle).y + 0.1f, middle.y), middle.y, 0.95f * tension);
    rig->sag_pt->set_position(middle);
}

void RodEffects::make_splash(float size) {
    splash->box = {0.3f * size, 0, 0.3f * size};
    splash->size = {0.07f * size, 0.2f * size};
    splash->speed = {1.2f * std::sqrt(size), 3.8f * std::sqrt(size)};
    splash->emit(44);
}

void RodEffects::stir_water() {
    splash->object().set_position(on_surface(rig->lure_pt->position()));
    splash->object().set_euler(Vec3{0});
    const bool near_surface = rig->lure_trigger->shown() && std::abs(lure_depth()) < deepest_swirl;
    const float size = 0.7f + 0.04f * beyond_true_size();
    if (was_casting_ && near_surface) make_splash(size);
    was_casting_ = rig->casting;

    const FishingManager& fight = manager();
    const float commotion = fight.fish_on ? (fight.fish_sprinting ? 70.0f : 30.0f) : rig->reeling ? 14.0f : 0.0f;
    spray->rate = near_surface ? commotion : 0;
    spray->size = {0.05f * size, 0.16f * size};
}

void RodEffects::ring_water() {
    const FishingManager& fight = manager();
    const bool disturbed = fight.fish_on || fight.fish_biting || fight.fish_hooked;
    rings->rate = !rig->lure_trigger->shown() ? 0 : disturbed ? 4 : 1.2f;
    if (rings->rate == 0) return rings->clear();

    const std::vector<Vec3>& line = rig->bezier_line->points;
    const auto sunk = std::ranges::find_if(line, [](Vec3 point) { return point.y < on_surface(point).y; });
    const Vec3 entry = on_surface(sunk == line.end() ? line.back() : *sunk);
    // A ring is an upright picture, flattened as perspective would. Drawn a little nearer, it is not cut by the sea.
    const Vec3 sight = entry - rig->vcam_lure->object().position();
    const float size = 0.12f + 0.022f * glm::length(sight);
    rings->object().set_position(entry - 0.2f * sight);
    rings->aspect = std::clamp(-normalized(sight).y, 0.22f, 1.0f);
    rings->size = {size, size};
}

void FishAntics::on_enable() {
    leap_ = 1;
    until_leap_ = 1;
}

void FishAntics::on_late_update() {
    const Ref<fish> hooked = manager().current_fish;
    if (!hooked || hooked->object().parent() != &object()) return;
    const float length = hooked_length() + fish_enlargement * beyond_true_size();
    object().set_local_scale(length / hooked_length());

    until_leap_ -= frame_time() * (manager().fish_sprinting ? 1 : 0.5f);
    if (until_leap_ <= 0 && lure_depth() < deepest_swirl) start_leap(length);
    if (leap_ < 1) {
        leap_ = std::min(leap_ + frame_time() / leap_seconds, 1.0f);
        if (leap_ == 1) effects->make_splash(length);
    }
    pose_leap(hooked->object(), length);
}

void FishAntics::start_leap(float length) {
    leap_ = 0;
    until_leap_ = seconds_between_leaps;
    side_ = glm::dot(object().forward(), rod_rig().object().right()) < 0 ? -1 : 1;
    effects->make_splash(0.7f * length);
}

void FishAntics::pose_leap(Object& model, float length) {
    const rig_fishing& rig = rod_rig();
    const float arc = 4 * leap_ * (1 - leap_);
    // It shows the angler its flank, nose up as it rises and down as it falls.
    const Quat airborne = from_euler({lerp(-75, 60, leap_), rig.object().euler().y + 80 * side_, 0});
    model.set_rotation(lerp(object().rotation(), airborne, 3 * arc));
    // The model's origin is its mouth, but it is the middle that follows the arc.
    const Vec3 lift = length * (axis::up * (0.08f + 0.7f * arc) + model.forward() * (0.5f * clamp01(3 * arc)));
    model.set_position(rig.lure_pt->position() + lift);

    std::vector<Vec3>& line = rig.bezier_line->points;
    for (std::size_t i = 1; i < line.size(); ++i) line[i] += lift * (float(i) / float(line.size() - 1));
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
    const float length = hooked->object().world_scale().x * model_length;
    // From its left, which is the side that a flatfish has its eyes on.
    object().set_position(centre + from_euler({-14, heading_ - 78, 0}) * axis::forward * (1.7f * length));
    object().look_at(centre);
}

}  // namespace brinehold
