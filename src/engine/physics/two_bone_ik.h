#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Bends a limb, after its animation, so that its end reaches a target. Its object is the shoulder or the hip.
class TwoBoneIk : public Component {
public:
    /// The elbow or knee, a child of the object; and the hand or foot, a child of that.
    Ref<Object> joint, end;
    /// The way the joint points, in the space of the object's parent.
    Vec3 bend_towards{0, 0, -1};

    Ref<Object> target;
    /// 0..1: how far the end takes the target's place, and its rotation.
    float position_weight = 0, rotation_weight = 0;

    void on_late_update() override;
};

/// Turns its object, a head, towards a target, within what a neck allows.
class LookAtIk : public Component {
public:
    Ref<Object> target;
    /// Degrees from straight ahead.
    float max_angle = 60;

    void on_late_update() override;
};

}  // namespace brinehold
