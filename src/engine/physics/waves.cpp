#include "engine/physics/waves.h"

#include <cmath>
#include <limits>

namespace brinehold {
namespace {

struct Train {
    float wavelength;
    /// Degrees clockwise from +z that it travels.
    float heading;
    /// Shares of the scale: on a smooth sea, and added by full choppiness.
    float smooth, choppy;
};
// Lengths with no common measure, from crossing directions, so that the pattern does not seem to repeat.
constexpr std::array<Train, Waves::count> trains{{
    {52, 250, 1, 0},
    {31, 292, 0.45f, 0.1f},
    {18.5f, 214, 0.12f, 0.2f},
    {11, 335, 0.02f, 0.12f},
}};
constexpr float gravity = 9.81f;
constexpr float full_turn = 2 * pi;

}  // namespace

Vec2 Waves::origin_offset() const { return origin ? flat(origin->position()) : Vec2{0}; }

void Waves::begin_frame() {
    const Vec2 anchor = focus ? flat(focus->position()) - origin_offset() : anchor_;
    for (std::size_t i = 0; i < count; ++i) {
        const Train& train = trains[i];
        Sine& sine = at_anchor_[i];
        // The phase is carried to the new anchor by the old wavelength, so that a new one stretches about there.
        const float carried = glm::dot(sine.wave_vector, anchor - anchor_) - sine.frequency * scene_.frame_time();
        sine.phase = std::fmod(sine.phase + carried, full_turn);

        const float wave_number = full_turn / (train.wavelength * std::max(distance, 0.1f));
        sine.wave_vector = wave_number * Vec2{std::sin(radians(train.heading)), std::cos(radians(train.heading))};
        sine.frequency = speed * std::sqrt(gravity * wave_number);
        sine.amplitude = scale * (train.smooth + train.choppy * choppiness);
    }
    anchor_ = anchor;
}

std::array<Waves::Sine, Waves::count> Waves::sines() const {
    const Vec2 anchor = anchor_ + origin_offset();
    auto sines = at_anchor_;
    for (Sine& sine : sines) sine.phase -= glm::dot(sine.wave_vector, anchor);
    return sines;
}

Waves::Calm Waves::nearest_calm(Vec2 world) const {
    const Vec2 offset = origin_offset();
    Calm nearest{.centre = world + 1e5f};
    float least = std::numeric_limits<float>::max();
    for (const Calm& calm : calms) {
        const float gap = glm::distance(world, calm.centre + offset) - calm.radius;
        if (gap >= least) continue;
        least = gap;
        nearest = {calm.centre + offset, calm.radius, calm.fade};
    }
    return nearest;
}

float Waves::calm_factor(Vec2 world) const {
    const Calm calm = nearest_calm(world);
    return lerp(calm_floor, 1, smooth_step(calm.radius, calm.radius + calm.fade, glm::distance(world, calm.centre)));
}

float Waves::height(float x, float z) const {
    float sum = 0;
    for (const Sine& sine : sines()) sum += sine.amplitude * std::sin(glm::dot(sine.wave_vector, {x, z}) + sine.phase);
    return sum * calm_factor({x, z});
}

float Waves::rise_rate(Vec3 point, Vec3 velocity) const {
    float sum = 0;
    for (const Sine& sine : sines()) {
        const float phase_rate = glm::dot(sine.wave_vector, flat(velocity)) - sine.frequency;
        sum += sine.amplitude * phase_rate * std::cos(glm::dot(sine.wave_vector, flat(point)) + sine.phase);
    }
    return sum * calm_factor(flat(point));
}

}  // namespace brinehold
