#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/maths.h"

namespace brinehold {

/// Uniform draws. The same seed gives the same sequence on every machine.
/// The game draws from `rng()`; a generator of art keeps a source of its own so that it disturbs nothing.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state_(seed) {}
    virtual ~RandomSource() = default;

    /// 0..1, both ends included. Every other draw is made from this one, so a test can script it.
    virtual float value();
    /// Both ends included.
    float range(float low, float high) { return low + (high - low) * value(); }
    /// `high` is excluded; an empty range gives `low`.
    int range(int low, int high);
    Vec2 inside_unit_circle();
    Vec3 inside_unit_sphere();

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list.at(range(0, int(list.size()))); }

private:
    std::uint64_t state_;
};

/// Smooth value noise in -1..1 with features about one unit wide.
float noise(Vec2 at, std::uint32_t seed = 0);
/// `octaves` layers of `noise`, each twice as fine and half as strong; -1..1.
float fractal_noise(Vec2 at, int octaves, std::uint32_t seed = 0);

}  // namespace brinehold
