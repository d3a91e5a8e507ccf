#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;

/// The one set of helm props, which moves onto the mounts of whichever boat was loaded last.
class rig_boat_controls : public Component {
public:
    Ref<Object> compass, compass_dial;
    Ref<Object> steering_wheel_base, steering_wheel_base_ik_left;
    Ref<Object> steering_wheel_base_large, steering_wheel_base_large_ik_left;
    Ref<Object> throttle, throttle_ik_right;
    /// Follows the parameter "throttle", the lever's travel in either direction.
    Ref<Animator> anim_throttle;
    /// Has the states "neutral", "forward" and "reverse".
    Ref<Animator> anim_clutch;
    /// Follow the parameter "steering", the rudder's angle as -1..1 of its range.
    Ref<Animator> anim_steering_wheel_base, anim_steering_wheel_base_large;
    Ref<boat> loaded_boat;
    /// The lever's value in the last frame.
    float gas = 0;
    Ref<Object> radar;
    Ref<SpringFollow> antenna_left, antenna_right, flag_staff;
    /// Where the flag flies from the staff.
    Ref<Object> flag_position_pivot;

    void on_update() override;

    void load(boat& host);
    /// Takes the props back, so that they outlive the boat.
    void unload();
    /// Puts the captain's hands on the wheel and the lever.
    void load_iks();
    /// Settles the springs shortly after the boat has jumped.
    void reset_physics();

private:
    Routine reset_physics_routine();
    void move_lever();
};

}  // namespace brinehold
