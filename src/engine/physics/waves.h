#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene.h"

namespace brinehold {

/// The shape of the sea, `scene.system<Waves>()`: a few sine waves about y = 0, stilled inside calm circles.
/// Whatever floats and whatever draws the sea take it from here, so they agree:
///
///     height(p) = calm_factor(p) * sum of amplitude * sin(dot(wave_vector, p) + phase),  p = world (x, z)
class Waves : public System {
public:
    static constexpr std::size_t count = 4;
    /// What is left of the waves in the middle of a calm circle.
    static constexpr float calm_floor = 0.12f;

    struct Sine {
        /// Radians a metre along world x and z.
        Vec2 wave_vector{0};
        float amplitude = 0;
        /// Radians at the world's zero, now.
        float phase = 0;
        /// Radians a second by which the phase falls.
        float frequency = 0;
    };
    /// The factor is lerp(calm_floor, 1, smooth_step(radius, radius + fade, distance from the centre)).
    struct Calm {
        Vec2 centre{0};
        float radius = 0, fade = 1;
    };

    explicit Waves(Scene& scene) : scene_(scene) {}

    // The four wave numbers. They may change at any time without a jump in the surface.

    /// Amplitude of the main swell, in metres: 0.05 is flat, 0.2 gentle, 0.6 rough and 1.3 a storm.
    float scale = 0.2f;
    /// 1 is the natural pace of deep water.
    float speed = 1;
    /// 0..1: how much short chop rides on the swell.
    float choppiness = 0.5f;
    /// Multiplies the wavelengths, which at 1 run from 11 to 52 metres.
    float distance = 1;

    /// The object that the world hangs from. The pattern and the calm circles move with it.
    Ref<Object> origin;
    /// The crests hold still here while `distance` changes: the camera, or what it follows.
    Ref<Object> focus;
    /// Centres are relative to `origin`.
    std::vector<Calm> calms;

    /// The waves in world space, as of this moment.
    std::array<Sine, count> sines() const;
    /// The calm circle whose edge is nearest, with its centre in world space; far away if there is none.
    Calm nearest_calm(Vec2 world) const;
    float calm_factor(Vec2 world) const;

    float height(float x, float z) const;
    float height(Vec3 point) const { return height(point.x, point.z); }
    /// How fast the surface rises, in metres a second, under something that travels at `velocity`.
    float rise_rate(Vec3 point, Vec3 velocity) const;

    void begin_frame() override;

private:
    Vec2 origin_offset() const;

    Scene& scene_;
    /// Where the phases are measured, relative to `origin`.
    Vec2 anchor_{0};
    std::array<Sine, count> at_anchor_{};
};

}  // namespace brinehold
