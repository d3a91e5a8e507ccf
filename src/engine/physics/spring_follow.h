#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Secondary motion: a point that trails behind its object's changes of speed and swings back.
/// It whips an antenna, swings a hook or sways a figure.
class SpringFollow : public Component {
public:
    /// Where the point rests, in the object's local space.
    Vec3 rest{0, 1, 0};
    /// If set, this is put at the point.
    Ref<Object> moving_part;
    /// If set, this child of the object is tilted so that it leans towards the point.
    Ref<Object> leaning_part;
    /// Swings a second, and the share of critical damping.
    float frequency = 1.5f, damping = 0.25f;
    /// Metres.
    float max_offset = 0.3f;
    /// 0..1: how much of the motion shows.
    float weight = 1;

    /// Puts the point at rest at once.
    void snap();
    /// The same, and forgets how the object was moving; for after a jump.
    void reset();

    void on_enable() override { reset(); }
    void on_late_update() override;

private:
    void pose_parts();

    Vec3 offset_{0}, offset_velocity_{0}, last_position_{0}, last_velocity_{0};
    int frames_seen_ = 0;
};

/// Pulls the body on its object back to where it was made, relative to its parent: the tip of a fishing rod.
/// A steady force F holds it F / stiffness metres off. Stable at any stiffness.
class BodySpring : public Component {
public:
    /// Newtons a metre.
    float stiffness = 10000;
    /// Share of critical damping.
    float damping = 0.7f;
    /// Metres.
    float max_offset = 2;

    void on_create() override;
    void on_enable() override;
    void on_physics_step() override;

private:
    Ref<Body> body_;
    Vec3 rest_{0};
};

}  // namespace brinehold
