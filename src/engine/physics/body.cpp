/*
 * Turns forces and impulses into velocities, and keeps the poses that the object shows, all
 * relative to its parent. `accelerate` changes only velocities; `arrive` then moves `latest_` into
 * `previous_` and stores the pose the step led to, and `present` writes a blend of the two to the
 * object. `presented_` remembers what was last shown, so `notice_teleport` can tell a foreign
 * write by comparing.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace brinehold {
namespace {

/// Radians a second. A small body that is struck off centre would otherwise spin too fast to simulate.
constexpr float fastest_spin = 7;

// Takes an offset, not a point, so the parent's position plays no part: under an unrotated parent
// of scale 2, a world offset of 4 becomes 2.
Vec3 relative_to_parent(const Object& object, Vec3 world_offset) {
    const Object* parent = object.parent();
    return parent ? glm::conjugate(parent->rotation()) * world_offset / parent->world_scale() : world_offset;
}

}  // namespace

void Body::add_force_at(Vec3 force, Vec3 point) {
    force_ += force;
    torque_ += glm::cross(point - object().position(), force);
}

void Body::add_impulse_at(Vec3 impulse, Vec3 point) {
    if (kinematic) return;
    velocity += impulse / mass;
    angular_velocity += spin_from(glm::cross(point - object().position(), impulse));
    hold_frozen_axes();
}

void Body::move_position(Vec3 position) {
    // Must be measured before the object moves, or the difference would be zero.
    slide_ += relative_to_parent(object(), position - object().position());
    object().set_position(position);
}

Vec3 Body::velocity_at(Vec3 point) const {
    return velocity + glm::cross(angular_velocity, point - object().position());
}

void Body::on_enable() {
    previous_ = latest_ = presented_ = pose();
    presented_parent_ = object().parent();
    slide_ = Vec3{0};
    scene().system<Physics>().bodies_.push_back(this);
}

void Body::on_disable() {
    force_ = torque_ = Vec3{0};
    std::erase(scene().system<Physics>().bodies_, this);
}

void Body::notice_teleport() {
    if (pose() == presented_ && object().parent() == presented_parent_) return;
    previous_ = latest_ = presented_ = pose();
    presented_parent_ = object().parent();
    if (kinematic) return;
    // What was written is the pose at the moment being shown, which lies between two steps.
    const Vec3 stride = relative_to_parent(object(), velocity * Scene::physics_step_seconds);
    // Blending the two must give back the written pose: with a stride of 4 and a blend of 0.25,
    // `latest_` lies 3 ahead and `previous_` 1 behind.
    latest_.position += stride * (1 - presented_blend_);
    previous_.position = latest_.position - stride;
}

void Body::present(float blend) {
    presented_blend_ = blend;
    if (kinematic) return;
    const Pose wanted = blend == 1 ? latest_
                                   : Pose{lerp(previous_.position, latest_.position, blend),
                                          lerp(previous_.rotation, latest_.rotation, blend)};
    if (wanted == presented_) return;
    object().set_local_position(wanted.position);
    object().set_local_rotation(wanted.rotation);
    // Read back from the object, so that the comparison in `notice_teleport` is with what the
    // object itself returns.
    presented_ = pose();
}

// Inertia is per local axis, so the division happens in the body's own frame: mass 2 and gyration
// 0.5 give 0.5, and an impulse of 1 adds 2 radians a second.
Vec3 Body::spin_from(Vec3 angular_impulse) const {
    const Quat rotation = object().rotation();
    return rotation * (glm::conjugate(rotation) * angular_impulse / (mass * gyration * gyration));
}

void Body::accelerate(Vec3 gravity, float dt) {
    if (use_gravity) add_force_at(gravity * mass, object().to_world(center_of_mass));
    // Dividing, unlike subtracting a share, cannot reverse the velocity however large `drag * dt`
    // grows.
    velocity = (velocity + force_ * (dt / mass)) / (1 + drag * dt);
    angular_velocity = (angular_velocity + spin_from(torque_ * dt)) / (1 + angular_drag * dt);
    if (const float spin = glm::length(angular_velocity); spin > fastest_spin) angular_velocity *= fastest_spin / spin;
    hold_frozen_axes();
}

void Body::hold_frozen_axes() {
    for (int i = 0; i < 3; ++i) {
        // The shift binds before the `&`: 2, 4, 8 for x, y, z, and 16, 32, 64 below.
        if (constraints & freeze::x << i) velocity[i] = 0;
        if (constraints & freeze::pitch << i) angular_velocity[i] = 0;
    }
}

void Body::nudge(Vec3 offset) {
    latest_.position += relative_to_parent(object(), offset);
    present(1);
}

void Body::turn_towards(Quat rotation, float share) {
    const Object* parent = object().parent();
    latest_.rotation = lerp(latest_.rotation, parent ? glm::conjugate(parent->rotation()) * rotation : rotation, share);
    angular_velocity = Vec3{0};
    present(1);
}

void Body::arrive(Vec3 position, Quat rotation) {
    Vec3 travel = position - object().position();
    for (int i = 0; i < 3; ++i)
        if (constraints & freeze::x << i) travel[i] = 0;
    if (constraints & freeze::yaw) {
        // Pitching and rolling together would otherwise creep round.
        const Vec3 level{1, 0, 1};
        const float swing = signed_angle(object().forward() * level, rotation * axis::forward * level, axis::up);
        rotation = angle_axis(-swing, axis::up) * rotation;
    }
    hold_frozen_axes();

    // Leaves out what `move_position` added, so blending starts where the body stood before it: 5
    // with a slide of 2 starts from 3.
    previous_ = {latest_.position - slide_, latest_.rotation};
    slide_ = Vec3{0};
    latest_.position += relative_to_parent(object(), travel);
    if ((constraints & freeze::rotation) == freeze::rotation) return;
    const Object* parent = object().parent();
    latest_.rotation = glm::normalize(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
}

}  // namespace brinehold
