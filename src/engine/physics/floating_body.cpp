#include "engine/physics/floating_body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/waves.h"

namespace brinehold {
namespace {

/// How much harder than its bobbing a clinging body is damped as it leaves the water.
constexpr float cling_damping = 2;

}  // namespace

bool FloatingBody::point_in_water(Vec3 point) const { return point.y < scene().system<Waves>().height(point); }

void FloatingBody::on_create() {
    if (!body) body = object().find<Body>();
    // Made now, so that the sea has its shape before the first step.
    scene().system<Waves>();
}

void FloatingBody::on_physics_step() {
    const Waves& waves = scene().system<Waves>();
    const float gravity = -scene().system<Physics>().gravity.y;
    const float share = body->mass / float(points.size());
    const float resistance = 2 * damping * std::sqrt(gravity / draught);
    const Vec3 tilt{-std::tan(radians(heel)), 0, std::tan(radians(trim))};
    // Whatever sinks has no use for the damping of bobbing: it would only follow the swell about.
    const bool floats = max_lift > 1;

    touching_water = false;
    for (const Vec3& local : points) {
        const Vec3 point = object().to_world(local);
        const float depth = waves.height(point) - point.y + lift + glm::dot(tilt, local);
        const float immersion = 1 + depth / draught;
        if (clings && immersion < 1) {
            const Vec3 velocity = body->velocity_at(point);
            const float parting = std::max(0.0f, velocity.y - waves.rise_rate(point, velocity));
            const float clear = clamp01(1 - immersion);
            const float suction = cling_damping * resistance * parting + gravity * clamp01(-immersion);
            body->add_force_at(axis::up * (-suction * clear * share), point);
        }
        if (immersion <= 0) continue;
        touching_water = true;

        float upward = gravity * std::min(immersion, max_lift);
        if (floats) {
            const Vec3 velocity = body->velocity_at(point);
            // A buried hull meets the water with more of itself, which keeps it from driving under.
            const float wetted = std::min(2 * immersion, std::clamp(immersion / 1.5f, 1.0f, 2.0f));
            upward += resistance * wetted * (waves.rise_rate(point, velocity) - velocity.y);
        }
        body->add_force_at(axis::up * upward * share, point);
    }
    if (touching_water) body->add_force(body->velocity * (-body->mass * water_drag));
}

}  // namespace brinehold
