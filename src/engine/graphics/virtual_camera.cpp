/*
 * Turns targets into camera poses and carries the real camera from shot to shot. `direct` asks the
 * winning shot for its `pose`, which damps the target's height, lets `place` choose a position and
 * rotation, keeps clear of the waves and then aims. The brain adds to that goal what is left of
 * the old shot. One flag, `snapping_`, turns the damping off for a single pose.
 */
#include "engine/graphics/virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/physics/waves.h"

namespace brinehold {
namespace {

/// Metres. A target or a shot that moves farther at once has been put somewhere else, and the camera cuts to it.
constexpr float longest_heave = 8, longest_blend = 400;

// Degrees about the up axis: 0 along +z and 90 along +x.
float heading_of(const Object& object) {
    const Vec3 forward = object.forward();
    return degrees(std::atan2(forward.x, forward.z));
}

/// A parabola through the three rings, from the bottom at 0 to the top at 1.
OrbitCamera::Ring ring_at(const std::array<OrbitCamera::Ring, 3>& rings, float t) {
    // The weights sum to 1, and each is 1 at its own ring. With the default rings, t = 0.25 weighs
    // them -0.125, 0.75 and 0.375, for a height of 2.125 and a radius of 10.
    const Vec3 weights{t * (2 * t - 1), 4 * t * (1 - t), (1 - t) * (1 - 2 * t)};
    return {glm::dot(weights, {rings[0].height, rings[1].height, rings[2].height}),
            glm::dot(weights, {rings[0].radius, rings[1].radius, rings[2].radius})};
}

}  // namespace

void VirtualCamera::on_enable() {
    snap();
    scene().system<Graphics>().virtual_cameras_.push_back(this);
}

void VirtualCamera::on_disable() { std::erase(scene().system<Graphics>().virtual_cameras_, Ref(this)); }

float VirtualCamera::catch_up(float damping, float dt) const {
    // About 95% of a gap (1 - e^-3) is closed after `damping` seconds, and two short frames close
    // as much as one long one. Zero damping takes the whole gap and never reaches the division.
    return snapping_ || damping <= 0 ? 1 : 1 - std::exp(-3 * dt / damping);
}

Vec3 VirtualCamera::framing_direction(float aspect) const {
    // The depth is 1, so scaling the result by a distance puts a point that far along the view
    // axis. The centre of the picture gives (0, 0, 1).
    const float half_height = std::tan(radians(lens.field_of_view / 2));
    return {(2 * screen_position.x - 1) * half_height * aspect, (1 - 2 * screen_position.y) * half_height, 1};
}

CameraPose VirtualCamera::place(Vec3 /*target*/, float /*dt*/, float /*aspect*/) {
    return {object().position(), object().rotation()};
}

CameraPose VirtualCamera::pose(float dt, float aspect) {
    CameraPose pose{object().position(), object().rotation()};
    float lag = 0;
    if (follow) {
        const Vec3 target = follow->position();
        // This comes before the damping, so that `catch_up` returns 1 here and in `place` as well.
        if (std::abs(target.y - damped_height_) > longest_heave) snap();
        damped_height_ = lerp(damped_height_, target.y, catch_up(heave_damping, dt));
        lag = damped_height_ - target.y;
        pose = place(target + axis::up * lag, dt, aspect);
    }
    // Raised before aiming, because the line of sight starts from the final position.
    if (sea_clearance)
        pose.position.y = std::max(pose.position.y, scene().system<Waves>().height(pose.position) + *sea_clearance);
    if (look_at) {
        const Vec3 sight = look_at->position() + look_offset + axis::up * lag - pose.position;
        const Vec3 framed = framing_direction(aspect);
        // Straight down there is no horizon to keep level, so the target's heading is the top of the picture.
        const bool plumb = glm::length(Vec2{sight.x, sight.z}) < 1e-3f * std::abs(sight.y);
        // The outer turns move the view off the target so that it lands at `screen_position`: a
        // point right of the centre needs a turn to the left.
        pose.rotation = angle_axis(-degrees(std::atan(framed.x)), axis::up) *
                        look_rotation(sight, plumb ? pose.rotation * axis::forward : axis::up) *
                        angle_axis(degrees(std::atan(framed.y)), axis::right);
    }
    snapping_ = false;
    return pose;
}

CameraPose FollowCamera::place(Vec3 target, float dt, float /*aspect*/) {
    heading_ = lerp_angle(heading_, heading_of(*follow), catch_up(heading_damping, dt));
    const Quat frame = binding == Binding::whole_rotation
                           ? follow->rotation()
                           : angle_axis(binding == Binding::heading ? heading_ : 0, axis::up);
    // With a `look_at`, `pose` replaces this rotation and uses only its forward, when the sight is
    // plumb.
    return {target + frame * follow_offset, look_at ? frame : frame * object().local_rotation()};
}

CameraPose OrbitCamera::place(Vec3 target, float /*dt*/, float /*aspect*/) {
    const auto& provider = scene().system<Graphics>().axis_provider;
    const auto read = [&](const Axis& input) {
        return provider && !input.name.empty() ? provider(input.name) * input.speed : 0;
    };
    // A turn of 2.4 from 179 gives -178.6.
    if (const float turn = read(horizontal); turn != 0) horizontal.value = delta_angle(0, horizontal.value + turn);
    vertical.value = clamp01(vertical.value + read(vertical));

    const Ring ring = ring_at(rings, vertical.value);
    const Quat heading = angle_axis(horizontal.value, axis::up);
    return {target + heading * Vec3{0, ring.height, -ring.radius}, heading};
}

CameraPose FramingCamera::place(Vec3 target, float dt, float aspect) {
    // `eased_distance_` starts at 0, but the first pose is snapped and so begins at the full
    // `distance`.
    eased_distance_ = lerp(eased_distance_, distance, catch_up(distance_damping, dt));
    const Quat rotation = object().rotation();
    return {target - rotation * (framing_direction(aspect) * eased_distance_), rotation};
}

void CameraBrain::on_enable() {
    // With no shot to blend from, the next `direct` cuts.
    has_shot_ = false;
    scene().system<Graphics>().brains_.push_back(this);
}

void CameraBrain::on_disable() { std::erase(scene().system<Graphics>().brains_, Ref(this)); }

void CameraBrain::begin_blend(const CameraPose& goal, const Lens& lens) {
    // Measured from where the camera stands now, even halfway through a blend, so that a new blend
    // starts without a jump.
    blend_offset_ = object().position() - goal.position;
    blend_rotation_ = object().rotation();
    blend_field_of_view_ = object().get<Camera>().lens.field_of_view - lens.field_of_view;
    blend_seconds_ = blend_left_ = has_shot_ && glm::length(blend_offset_) < longest_blend ? blend_time : 0;
}

void CameraBrain::direct(VirtualCamera* winner, float dt) {
    if (!winner) return;
    Camera& camera = object().get<Camera>();
    const bool changed = !has_shot_ || live_camera_.get() != winner;
    // Snapped before its pose is asked for, or a shot that returns would swing in from the damped
    // values it had when it was last live.
    if (changed) winner->snap();
    const CameraPose goal = winner->pose(dt, camera.pixel_size().x / camera.pixel_size().y);
    if (changed) begin_blend(goal, winner->lens);
    live_camera_ = winner;
    has_shot_ = true;
    camera.culling_mask |= std::exchange(hidden_, winner->hidden_layers & camera.culling_mask);
    camera.culling_mask &= ~hidden_;

    blend_left_ = std::max(blend_left_ - dt, 0.0f);
    const float old_share = smooth_step(0, blend_seconds_, blend_left_);
    object().set_position(goal.position + blend_offset_ * old_share);
    object().set_rotation(old_share > 0 ? glm::slerp(goal.rotation, blend_rotation_, old_share) : goal.rotation);
    // Only the field of view blends; the near plane changes at once.
    camera.lens = {winner->lens.field_of_view + blend_field_of_view_ * old_share, winner->lens.near_clip,
                   keeps_far_clip ? camera.lens.far_clip : winner->lens.far_clip};
}

}  // namespace brinehold
