#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <numbers>

// Left-handed: x right, y up, z forward. Angles are degrees unless a name says radians.
namespace brinehold {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

/// A point's place on the plane of the sea: its x and z.
inline Vec2 flat(Vec3 point) { return {point.x, point.z}; }

constexpr float radians(float degrees) { return degrees * (pi / 180); }
constexpr float degrees(float radians) { return radians * (180 / pi); }

/// NaN counts as 0, so that a gauge of 0 in 0 reads empty.
constexpr float clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// The three `lerp`s clamp `t` to 0..1.
constexpr float lerp(float from, float to, float t) { return from + (to - from) * clamp01(t); }
inline Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * clamp01(t); }
inline Vec3 lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * clamp01(t); }
/// Normalised and by the shorter way.
Quat lerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float inverse_lerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smooth_step(float from, float to, float value) {
    const float t = inverse_lerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
/// Critically damped approach that arrives in about `smooth_time`; `velocity` is its state.
float smooth_damp(float from, float to, float& velocity, float smooth_time, float dt);
/// `value` wrapped into 0..length.
float repeat(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float delta_angle(float from, float to);
float lerp_angle(float from, float to, float t);

/// Zero for a vector no longer than 1e-5.
Vec3 normalized(Vec3 v);
Vec2 normalized(Vec2 v);
float angle_between(Vec3 a, Vec3 b);
/// Positive when `from` turns to `to` clockwise, seen from the tip of `around`.
float signed_angle(Vec3 from, Vec3 to, Vec3 around);

/// Euler angles are applied z, then x, then y.
Quat from_euler(Vec3 angles);
/// Each angle in 0..360.
Vec3 to_euler(Quat rotation);
Quat angle_axis(float angle, Vec3 around);
/// The rotation whose z axis points along `forward`; none for a zero vector.
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);
Quat from_to_rotation(Vec3 from, Vec3 to);

/// As it is displayed (sRGB), 0..1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Hue, saturation and value, each 0..1.
    static Color from_hsv(Vec3 hsv);
    Vec3 hsv() const;
    Vec3 rgb() const { return {r, g, b}; }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear, red, green, blue, yellow, grey;
};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

/// An upright rectangle.
struct Area {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area grown(float margin) const { return {min - margin, max + margin}; }
    Area overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return size() * 0.5f; }
    void include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    /// The box around this one once it has been transformed.
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace brinehold
