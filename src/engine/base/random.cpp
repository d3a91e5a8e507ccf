/*
 * Draws repeatable random numbers and builds smooth noise, both on the same bit mixer. A
 * `RandomSource` steps its state with each draw and shapes the result, while noise keeps no state
 * and hashes lattice corners with the seed.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>

namespace brinehold {

namespace {
/// The SplitMix64 finaliser.
std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so both 0 and 1 can occur.
float unit_float(std::uint64_t bits) { return float(bits >> 40) / float((1 << 24) - 1); }

float lattice(int x, int y, std::uint32_t seed) {
    // The unsigned casts stop a negative `y` from spreading its sign bits over the half that holds
    // `x`.
    const std::uint64_t cell = std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y);
    return unit_float(scramble(cell + (seed + 1ull) * 0x9e3779b97f4a7c15)) * 2 - 1;
}
}  // namespace

float RandomSource::value() { return unit_float(scramble(state_ += 0x9e3779b97f4a7c15)); }

int RandomSource::range(int low, int high) {
    if (high <= low) return low;
    // A draw of exactly 1 would land on `high`, so it is pulled back: 0 to 6 then gives 5.
    return std::min(high - 1, low + int(double(value()) * double(high - low)));
}

Vec2 RandomSource::inside_unit_circle() {
    const float angle = range(0.0f, 2 * pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(value());
}

Vec3 RandomSource::inside_unit_sphere() {
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 2 * pi);
    const float ring = std::sqrt(1 - height * height);
    // An even height and angle cover the sphere's surface evenly, and the cube root does the same
    // for depth.
    return Vec3{ring * std::cos(angle), height, ring * std::sin(angle)} * std::cbrt(value());
}

float noise(Vec2 at, std::uint32_t seed) {
    const Vec2 corner = glm::floor(at);
    // The corner is floored before the cast, since a cast alone would round negative places
    // towards zero.
    const int x = int(corner.x), y = int(corner.y);
    const float across = smooth_step(0, 1, at.x - corner.x);
    return lerp(lerp(lattice(x, y, seed), lattice(x + 1, y, seed), across),
                lerp(lattice(x, y + 1, seed), lattice(x + 1, y + 1, seed), across), smooth_step(0, 1, at.y - corner.y));
}

float fractal_noise(Vec2 at, int octaves, std::uint32_t seed) {
    float sum = 0, total = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // A seed of its own for each octave keeps the layers from repeating one pattern at
        // different scales.
        sum += noise(at, seed + std::uint32_t(octave) * 101) * strength;
        total += strength;
        at *= 2;
        strength /= 2;
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the range of a single layer.
    return total > 0 ? sum / total : 0;
}

}  // namespace brinehold
