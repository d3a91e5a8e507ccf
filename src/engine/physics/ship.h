#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brinehold {

inline constexpr float knots_per_metre_per_second = 1.943844f;

/// Each is -1..1, and clamped to that. Positive is ahead, or to starboard.
struct ShipInput {
    float throttle = 0, rudder = 0, bow_thruster = 0, stern_thruster = 0;
};

struct ShipEngine {
    /// Newtons.
    float max_thrust = 0;
    /// The share of `max_thrust` that it gives astern.
    float reverse_coefficient = 0.3f;
    /// The sound's pitch is `pitch` at idle, and `pitch_range` higher at full throttle.
    float pitch = 1, pitch_range = 0.5f;
    Ref<AudioSource> sound;
};

struct ShipThruster {
    enum class Place { bow, stern };
    Place place = Place::bow;
    /// Newtons.
    float max_thrust = 0;
};

struct ShipRudder {
    /// Degrees.
    float angle = 0, max_angle = 32;
    /// A blade or an outboard motor that is turned to match, if any.
    Ref<Object> blade;

    /// The angle as a share of its range, -1..1.
    float angle_percent() const { return angle / max_angle; }
};

/// How a hull answers its controls.
struct ShipHandling {
    /// The hull makes `top_speed` metres a second under a thrust of `top_thrust` newtons a kilogram.
    float top_speed = 12, top_thrust = 2.5f;
    /// The share of its speed that it loses a second with the throttle closed, on top of the water's resistance.
    float braking = 0.35f;
    /// Metres, at full rudder.
    float turn_radius = 14;
    /// Degrees a second.
    float max_turn_rate = 42;
    /// Seconds that a turn takes to build up.
    float turn_lag = 0.4f;
    /// Degrees that it banks into its hardest turn; a displacement hull leans out, which is negative.
    float lean = 10;
    /// Degrees that the bow rises, and metres that the hull lifts, at speed.
    float bow_rise = 4, planing_lift = 0.1f;
    /// Metres between the thrusters.
    float length = 6;
};

/// Drives a floating hull, whose bow is its object's +z, by engines, rudders and thrusters.
class Ship : public Component {
public:
    ShipInput input;
    ShipHandling handling;
    std::vector<ShipEngine> engines;
    std::vector<ShipThruster> thrusters;
    std::vector<ShipRudder> rudders;
    /// Those on its own object, unless others are set.
    Ref<Body> body;
    Ref<FloatingBody> floating_body;

    /// Metres a second through the water; negative astern.
    float speed() const;
    float speed_knots() const { return speed() * knots_per_metre_per_second; }
    /// The throttle as far as the engines have caught up with it, -1..1.
    float revs() const { return revs_; }

    void on_create() override;
    void on_physics_step() override;

private:
    /// Sideways acceleration from the thrusters at one end.
    float thruster_push(ShipThruster::Place place) const;
    void follow_controls(float dt);
    void propel(Vec3 ahead, Vec3 abeam, float dt);
    void steer(float dt);
    void take_attitude(float dt);
    void stay_upright();

    float revs_ = 0, helm_ = 0;
    /// 1 in the water, fading to 0 in a long leap.
    float grip_ = 1;
};

}  // namespace brinehold
