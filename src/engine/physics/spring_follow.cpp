#include "engine/physics/spring_follow.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

/// Metres a second, each second. Anything harder is a jump and not a motion.
constexpr float hardest_jolt = 60;

/// The velocity of a damped spring after `dt`, solved implicitly so that no stiffness or step can blow it up.
Vec3 sprung(Vec3 offset, Vec3 velocity, float angular_frequency, float damping, float dt) {
    const float stiffness = angular_frequency * angular_frequency;
    return (velocity - offset * (stiffness * dt)) / (1 + 2 * damping * angular_frequency * dt + stiffness * dt * dt);
}

Vec3 no_longer_than(Vec3 v, float length) { return move_towards(Vec3{0}, v, length); }

}  // namespace

void SpringFollow::snap() {
    offset_ = offset_velocity_ = Vec3{0};
    pose_parts();
}

void SpringFollow::reset() {
    frames_seen_ = 0;
    snap();
}

void SpringFollow::on_late_update() {
    const float dt = scene().frame_time();
    if (dt <= 0) return;
    const Vec3 position = object().to_world(rest);
    const Vec3 velocity = (position - last_position_) / dt;
    const Vec3 change = velocity - last_velocity_;
    if (frames_seen_ < 2)
        ++frames_seen_;
    else if (glm::length(change) < hardest_jolt * dt)
        offset_velocity_ -= change;
    last_position_ = position;
    last_velocity_ = velocity;

    offset_velocity_ = sprung(offset_, offset_velocity_, 2 * pi * frequency, damping, dt);
    offset_ = no_longer_than(offset_ + offset_velocity_ * dt, max_offset);
    pose_parts();
}

void SpringFollow::pose_parts() {
    const Vec3 point = object().to_world(rest) + offset_ * weight;
    if (moving_part) moving_part->set_position(point);
    if (leaning_part) leaning_part->set_local_rotation(from_to_rotation(rest, object().to_local(point)));
}

void BodySpring::on_create() {
    body_ = object().get<Body>();
    rest_ = object().local_position();
}

void BodySpring::on_enable() {
    body_->stop();
    object().set_local_position(rest_);
}

void BodySpring::on_physics_step() {
    const Vec3 home = object().parent() ? object().parent()->to_world(rest_) : rest_;
    Vec3 offset = object().position() - home;
    if (glm::length(offset) > max_offset) {
        offset = no_longer_than(offset, max_offset);
        body_->stop();
        body_->move_position(home + offset);
    }
    // The implicit step divides the outside forces too, which is just what the body's own drag does.
    const float dt = Scene::physics_step_seconds, angular_frequency = std::sqrt(stiffness / body_->mass);
    body_->add_force(offset * -stiffness);
    body_->drag = 2 * damping * angular_frequency + angular_frequency * angular_frequency * dt;
}

}  // namespace brinehold
