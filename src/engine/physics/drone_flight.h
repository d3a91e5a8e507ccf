#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Flies the body on its object, which stays level and hovers when left alone.
class DroneFlight : public Component {
public:
    /// The eight feeds, each 0..1.
    float forward = 0, backward = 0, leftward = 0, rightward = 0;
    float upward = 0, downward = 0, rotate_left = 0, rotate_right = 0;

    /// Metres a second, and degrees a second.
    float top_speed = 28, climb_speed = 9, turn_rate = 85;
    /// A child that tilts into the motion, by at most `max_tilt` degrees.
    Ref<Object> model;
    float max_tilt = 18;

    void on_create() override;
    /// Starts from a hover, with the feeds at rest.
    void on_enable() override;
    void on_physics_step() override;
    void on_update() override;

private:
    Ref<Body> body_;
};

}  // namespace brinehold
