#include "engine/physics/ship.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/floating_body.h"

namespace brinehold {
namespace {

/// Full travels a second.
constexpr float revs_rate = 1.6f, helm_rate = 3.2f;
/// The share of the resistance at top speed that grows with speed itself; the rest grows with its square.
constexpr float linear_resistance = 0.4f;
/// The share of sideways speed that the keel stops a second: at rest, and more for each metre a second ahead.
constexpr float keel_at_rest = 0.4f, keel_under_way = 0.22f;
/// The share of that sideways motion which the keel turns into headway, so that a hull carves and does not plough.
constexpr float carving = 0.75f;
/// The propeller's wash over the rudder steers like this much speed, in metres a second.
constexpr float wash_speed = 3.5f;
/// Degrees of tilt beyond which the hull is hauled back upright.
constexpr float safe_tilt = 28;

float unit(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

float Ship::speed() const {
    const Vec3 ahead = normalized(object().forward() * Vec3{1, 0, 1});
    return body ? glm::dot(body->velocity, ahead) : 0;
}

void Ship::on_create() {
    if (!body) body = object().find<Body>();
    if (!floating_body) floating_body = object().find<FloatingBody>();
}

void Ship::on_physics_step() {
    const float dt = Scene::physics_step_seconds;
    follow_controls(dt);
    if (body->kinematic) return;

    grip_ = move_towards(grip_, floating_body->touching_water ? 1 : 0, dt * (floating_body->touching_water ? 8 : 1));
    const Vec3 ahead = normalized(object().forward() * Vec3{1, 0, 1});
    propel(ahead, glm::cross(axis::up, ahead), dt);
    steer(dt);
    take_attitude(dt);
    stay_upright();
}

void Ship::follow_controls(float dt) {
    const float throttle = unit(input.throttle);
    // An engine dies away faster than it picks up, so that closing the throttle is felt at once.
    revs_ = move_towards(revs_, throttle, revs_rate * dt * (std::abs(throttle) < std::abs(revs_) ? 3 : 1));
    helm_ = move_towards(helm_, unit(input.rudder), helm_rate * dt);
    for (const ShipEngine& engine : engines)
        if (engine.sound) engine.sound->pitch = engine.pitch + engine.pitch_range * std::abs(revs_);
    for (ShipRudder& rudder : rudders) {
        const float angle = helm_ * rudder.max_angle;
        if (rudder.blade && angle != rudder.angle) rudder.blade->set_local_euler({0, -angle, 0});
        rudder.angle = angle;
    }
}

float Ship::thruster_push(ShipThruster::Place place) const {
    float thrust = 0;
    for (const ShipThruster& thruster : thrusters)
        if (thruster.place == place) thrust += thruster.max_thrust;
    return thrust / body->mass * unit(place == ShipThruster::Place::bow ? input.bow_thruster : input.stern_thruster);
}

void Ship::propel(Vec3 ahead, Vec3 abeam, float dt) {
    float thrust = 0;
    for (const ShipEngine& engine : engines)
        thrust += engine.max_thrust * revs_ * (revs_ < 0 ? engine.reverse_coefficient : 1);

    const float way = speed(), pace = way / handling.top_speed;
    const float resistance = handling.top_thrust * pace * lerp(std::abs(pace), 1, linear_resistance);
    // The brake lets go as soon as the lever asks for way in the direction of travel.
    const float brake = handling.braking * way * (1 - clamp01(4 * revs_ * glm::sign(way)));

    const float slip = glm::dot(body->velocity, abeam);
    const float keel = std::min(keel_at_rest + keel_under_way * std::abs(way), 0.5f / dt);
    const float sideways =
        thruster_push(ShipThruster::Place::bow) + thruster_push(ShipThruster::Place::stern) - keel * slip;

    const float carve = way > 2 ? carving * keel * slip * slip / way : 0;
    const float onward = thrust / body->mass + carve - resistance - brake;

    body->add_force(grip_ * body->mass * (ahead * onward + abeam * sideways));
}

void Ship::steer(float dt) {
    const float flow = speed() + wash_speed * revs_;
    const float hardest = radians(handling.max_turn_rate);
    const float by_rudder = helm_ * std::clamp(flow / handling.turn_radius, -hardest, hardest);
    const float twist = thruster_push(ShipThruster::Place::bow) - thruster_push(ShipThruster::Place::stern);
    const float by_thrusters = twist / keel_at_rest / handling.length;
    float& turn_rate = body->angular_velocity.y;
    turn_rate = lerp(turn_rate, by_rudder + by_thrusters, grip_ * dt / handling.turn_lag);
}

void Ship::take_attitude(float dt) {
    const float pace = clamp01(speed() / handling.top_speed);
    const float turning = unit(body->angular_velocity.y / radians(handling.max_turn_rate));
    // The bow climbs as the hull gathers way and comes part of the way down once it planes.
    const float hump = std::sin(pace * pi * 0.8f) + 0.35f * (clamp01(revs_) - pace);
    FloatingBody& hull = *floating_body;
    hull.trim = lerp(hull.trim, handling.bow_rise * hump, 3 * dt);
    hull.heel = lerp(hull.heel, handling.lean * turning * pace, 4 * dt);
    hull.lift = handling.planing_lift * pace * pace;
}

void Ship::stay_upright() {
    const float excess = angle_between(object().up(), axis::up) - safe_tilt;
    if (excess <= 0) return;
    const Vec3 righting = normalized(glm::cross(object().up(), axis::up));
    const float wanted = 3 * radians(excess), present = glm::dot(body->angular_velocity, righting);
    if (present < wanted) body->angular_velocity += righting * (wanted - present) * 0.3f;
}

}  // namespace brinehold
