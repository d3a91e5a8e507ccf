/*
 * Poses bones late in the frame: one component bends a two-bone limb to a target, the other turns
 * an object to face one. The limb's joint is placed first and its end second, since turning the
 * upper bone carries the lower one along.
 */
#include "engine/physics/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace brinehold {
namespace {

/// Turns a bone by the least that takes `tip` towards `goal`.
void aim(Object& bone, const Object& tip, Vec3 goal) {
    bone.set_rotation(from_to_rotation(tip.position() - bone.position(), goal - bone.position()) * bone.rotation());
}

Quat parent_rotation(const Object& object) { return object.parent() ? object.parent()->rotation() : Quat{1, 0, 0, 0}; }

}  // namespace

void TwoBoneIk::on_late_update() {
    if (!target || position_weight <= 0) return;
    const Vec3 root = object().position();
    const float upper = glm::distance(root, joint->position());
    const float lower = glm::distance(joint->position(), end->position());
    const Vec3 wanted = lerp(end->position(), target->position(), position_weight) - root;
    const Vec3 along = normalized(wanted);
    // Keeps a triangle possible, never quite straight or folded. For bones of 0.4 and 0.3 and a
    // reach of 0.5, the joint lies 0.32 along the line and 0.24 out.
    const float reach = std::clamp(glm::length(wanted), std::abs(upper - lower) + 1e-3f, (upper + lower) * 0.999f);

    // The joint lies on a circle round the line to the goal.
    const float advance = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const Vec3 hint = parent_rotation(object()) * bend_towards;
    // Only the part of the hint square to the line can choose a side.
    const Vec3 outward = normalized(hint - along * glm::dot(hint, along));
    aim(object(), *joint,
        root + along * advance + outward * std::sqrt(std::max(0.0f, upper * upper - advance * advance)));
    aim(*joint, *end, root + along * reach);
    if (rotation_weight > 0) end->set_rotation(lerp(end->rotation(), target->rotation(), rotation_weight));
}

void LookAtIk::on_late_update() {
    // Without a target the object eases back to no local rotation.
    Quat wanted{1, 0, 0, 0};
    if (target) {
        // Taken into the parent's frame, as the result is a local rotation. At 90 degrees off with
        // a `max_angle` of 45, the share is 0.5.
        const Vec3 direction = glm::conjugate(parent_rotation(object())) * (target->position() - object().position());
        wanted =
            lerp(wanted, look_rotation(direction), max_angle / std::max(angle_between(direction, axis::forward), 1.0f));
    }
    object().set_local_rotation(lerp(object().local_rotation(), wanted, 6 * scene().frame_time()));
}

}  // namespace brinehold
