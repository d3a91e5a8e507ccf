#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Bits of `Body::constraints`, each a world axis.
namespace freeze {
inline constexpr int none = 0;
inline constexpr int x = 2, y = 4, z = 8;
inline constexpr int pitch = 16, yaw = 32, roll = 64;
inline constexpr int rotation = pitch | yaw | roll;
/// Rides the waves without drifting or swinging.
inline constexpr int anchored = x | z | yaw;
}  // namespace freeze

/// A rigid body. It bumps into things with the first solid collider on its own object, if there is one.
///
/// Its object shows the simulated pose during physics steps and a pose interpolated between steps for the rest of
/// the frame. Writing the object's transform, or re-parenting it, teleports the body and keeps its velocity.
/// A parent that moves carries the body along.
class Body : public Component {
public:
    /// Kilograms.
    float mass = 1;
    /// Radius of gyration about each local axis, in metres: how hard it is to spin for its mass.
    Vec3 gyration{0.3f};
    /// Where its weight hangs from, in local metres. The lower, the harder it rights itself.
    Vec3 center_of_mass{0};
    /// The share of each velocity that is lost a second.
    float drag = 0, angular_drag = 0.05f;
    bool use_gravity = true;
    /// Moved only through its transform; it still meets triggers and blocks other bodies.
    bool kinematic = false;
    int constraints = freeze::none;

    /// In world space: metres a second, and radians a second.
    Vec3 velocity{0}, angular_velocity{0};

    /// Forces add up until the next step, which clears them. Points are in world space.
    void add_force(Vec3 force) { force_ += force; }
    void add_force_at(Vec3 force, Vec3 point);
    /// An impulse changes the velocities at once.
    void add_impulse_at(Vec3 impulse, Vec3 point);
    /// Unlike a teleport, this is seen as part of the next step's motion.
    void move_position(Vec3 position);
    void stop() { velocity = angular_velocity = Vec3{0}; }
    Vec3 velocity_at(Vec3 point) const;

    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics;
    friend class Rope;

    /// Relative to the parent.
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool operator==(const Pose&) const = default;
    };

    Pose pose() const { return {object().local_position(), object().local_rotation()}; }
    /// Takes over a pose that someone else has written since `present`.
    void notice_teleport();
    /// Puts the object so far, 0..1, from the previous step's pose to the latest.
    void present(float blend);
    /// Turns the gathered forces into velocity.
    void accelerate(Vec3 gravity, float dt);
    /// Records the world pose that a step has led to, without showing it yet.
    void arrive(Vec3 position, Quat rotation);
    /// Corrections to the step that has just been shown.
    void nudge(Vec3 offset);
    void turn_towards(Quat rotation, float share);
    void hold_frozen_axes();
    Vec3 spin_from(Vec3 angular_impulse) const;

    Vec3 force_{0}, torque_{0};
    Pose previous_, latest_, presented_;
    const Object* presented_parent_ = nullptr;
    float presented_blend_ = 1;
    /// How far `move_position` has taken it since the last step, relative to the parent.
    Vec3 slide_{0};
};

}  // namespace brinehold
