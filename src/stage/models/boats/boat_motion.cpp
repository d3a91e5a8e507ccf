/*
 * Drives a boat's spray from the state of its ship. add_boat_motion places the wake, two bow
 * emitters and one astern from the hull lines, and BoatMotion then resets their rates every frame.
 * The paddle wheel is left unset here, and is the one reference that on_update checks before use.
 */
#include "stage/models/boats/boat_motion.h"

#include <cmath>

#include "engine/graphics/ocean.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/floating_body.h"
#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "stage/models/boats/hull_lines.h"

namespace brinehold {
namespace {

/// Metres a second at which the bow begins to throw spray, and at which it throws the most.
constexpr float first_spray = 3, full_spray = 13;
/// Particles a second.
constexpr float bow_rate = 55, wash_rate = 45;
/// Degrees a second.
constexpr float paddle_speed = 170;

ParticleSystem& add_spray(Object& boat, Vec3 place, Vec3 direction, float scale) {
    ParticleSystem& spray = boat.add_child("spray", place).add<ParticleSystem>();
    spray.loop = spray.play_on_enable = true;
    // Room to spare: even 55 particles a second living 0.7 seconds come to no more than 39 at
    // once.
    spray.max_particles = 60;
    spray.direction = normalized(direction);
    spray.cone_angle = 16;
    spray.box = Vec3{0.1f, 0, 0.7f} * scale;
    // The height of a throw goes with the square of its speed, so under fixed gravity the square
    // root makes the height grow in step with the scale.
    spray.speed = {1.8f * std::sqrt(scale), 3.6f * std::sqrt(scale)};
    spray.lifetime = {0.4f, 0.7f};
    spray.size = {0.14f * scale, 0.32f * scale};
    spray.growth = 2.6f;
    spray.gravity = 7;
    spray.start_color = Color::white.with_alpha(0.75f);
    return spray;
}

}  // namespace

void BoatMotion::on_update() {
    const bool wet = ship->floating_body->touching_water && !ship->body->kinematic;
    // Half way between the limits, at 8 metres a second, rush is 0.5 and each bow emitter throws
    // 27.5 particles a second.
    const float rush = wet ? inverse_lerp(first_spray, full_spray, ship->speed()) : 0;
    for (const auto& spray : bow_spray) {
        spray->rate = bow_rate * rush;
        spray->carried_velocity = ship->body->velocity * Vec3{0.62f, 0, 0.62f};
    }
    // Clamping drops negative revs, so there is no wash when the engines run astern.
    propeller_wash->rate = wet ? wash_rate * clamp01(ship->revs()) : 0;
    propeller_wash->carried_velocity = ship->body->velocity * Vec3{0.75f, 0, 0.75f};
    if (paddle_wheel) paddle_wheel->rotate(axis::right, paddle_speed * ship->revs() * scene().frame_time());
}

BoatMotion& add_boat_motion(Ship& ship, const HullLines& lines) {
    Object& boat = ship.object();
    const HullDesign& hull = lines.design();
    // Grows more slowly than the length: 1 at 6 metres, but about 2.3 at 24.
    const float scale = std::pow(hull.length / 6, 0.6f);
    const Vec3 stem = lines.skin(1, 0), stern = lines.skin(0, 0);
    boat.add_child("wake", {0, 0, (stem.z + stern.z) / 2}).add<Wake>(stem.z - stern.z, 2 * lines.skin(0.3f, 0).x);

    BoatMotion& motion = boat.add<BoatMotion>();
    motion.ship = ship;
    for (const float side : {-1.0f, 1.0f}) {
        // Half way from the shoulder to the stem: a shoulder at 0.6 puts the spray at 0.8.
        const Vec3 cheek = lines.skin(lerp(hull.shoulder, 1, 0.5f), 0) * Vec3{side, 0, 1};
        motion.bow_spray.push_back(add_spray(boat, cheek, {side, 0.7f, 0}, scale));
    }
    motion.propeller_wash = add_spray(boat, {0, 0, stern.z - 0.6f * scale}, {0, 0.6f, -1}, scale);
    return motion;
}

}  // namespace brinehold
