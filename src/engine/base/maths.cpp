/*
 * Supplies the vector, angle, rotation, colour and box arithmetic declared in the header. The
 * functions are pure except `smooth_damp`, which updates the caller's velocity. Angles wrap
 * through `repeat`, and directions pass through `normalized`, whose zero result is the sign for
 * "no direction" that the rotation builders test for.
 */
#include "engine/base/maths.h"

#include <algorithm>
#include <cmath>

namespace brinehold {

namespace {
constexpr float negligible_length = 1e-5f;

/// Rounding leaves a hair below zero where there should be none, which must not read as 360.
float positive_angle(float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); }

// Expects a unit vector. Crossing with an axis close to `v` would give almost nothing, so a steep
// `v` is crossed with `forward` instead.
Vec3 any_perpendicular(Vec3 v) { return normalized(glm::cross(std::abs(v.y) < 0.9f ? axis::up : axis::forward, v)); }
}  // namespace

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + std::copysign(1.0f, to - from) * max_step;
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    const float gap = glm::distance(from, to);
    // The test for a gap of 0 prevents a division by zero when `max_step` is negative.
    return gap <= max_step || gap == 0 ? to : from + (to - from) * (max_step / gap);
}

float smooth_damp(float from, float to, float& velocity, float smooth_time, float dt) {
    // The floor keeps `omega` finite for a smooth time of 0.
    const float omega = 2 / std::max(smooth_time, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const float gap = from - to;
    const float drift = (velocity + omega * gap) * dt;
    const float new_gap = (gap + drift) * decay;
    // A change of sign means the target was passed within this step, so the motion stops on it.
    if (gap * new_gap < 0) {
        velocity = 0;
        return to;
    }
    velocity = (velocity - omega * drift) * decay;
    return to + new_gap;
}

float repeat(float value, float length) {
    // `floor` wraps negative values upwards: -30 in 360 gives 330. The clamp catches rounding at
    // either end.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float delta_angle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerp_angle(float from, float to, float t) { return from + delta_angle(from, to) * clamp01(t); }

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > negligible_length ? v / length : Vec3{0};
}

Vec2 normalized(Vec2 v) { return normalized(Vec3{v, 0}); }

// Needs no unit vectors, and stays accurate for nearly parallel ones, where an arc cosine would
// not.
float angle_between(Vec3 a, Vec3 b) { return degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float signed_angle(Vec3 from, Vec3 to, Vec3 around) {
    const float angle = angle_between(from, to);
    return glm::dot(around, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat angle_axis(float angle, Vec3 around) {
    const Vec3 unit = normalized(around);
    return unit == Vec3{0} ? Quat{1, 0, 0, 0} : glm::angleAxis(radians(angle), unit);
}

Quat from_euler(Vec3 angles) {
    return glm::angleAxis(radians(angles.y), Vec3{0, 1, 0}) * glm::angleAxis(radians(angles.x), Vec3{1, 0, 0}) *
           glm::angleAxis(radians(angles.z), Vec3{0, 0, 1});
}

Vec3 to_euler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch; near 0 yaw and
    // roll can no longer be told apart.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Pointing straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0};
    return {positive_angle(degrees(angles.x)), positive_angle(degrees(angles.y)), positive_angle(degrees(angles.z))};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) return {1, 0, 0, 0};
    Vec3 x = normalized(glm::cross(up, z));
    // `up` lies along `forward` and gives no sideways axis, so the roll is left to the shortest
    // rotation.
    if (x == Vec3{0}) return from_to_rotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat from_to_rotation(Vec3 from, Vec3 to) {
    from = normalized(from);
    to = normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite vectors have no cross product to turn about, so any perpendicular serves for the
    // half turn.
    if (cosine < -0.999999f) return angle_axis(180, any_perpendicular(from));
    // One plus the cosine, with the cross product, is a multiple of the half-angle quaternion, so
    // normalising suffices. A zero vector gives no rotation.
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Color Color::from_hsv(Vec3 hsv) {
    // Each channel is the same trapezoid over the six hue sectors, shifted. At hue 0, `channel(5)`
    // gives full red while the other two drop by the saturation.
    const auto channel = [&](float sector) {
        const float k = repeat(sector + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::hsv() const {
    const float high = std::max({r, g, b});
    const float chroma = high - std::min({r, g, b});
    if (chroma == 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / chroma : high == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Hues between magenta and red come out negative and wrap: (1, 0, 0.5) has sector -0.5 and hue
    // about 0.917.
    return {repeat(sector / 6, 1), chroma / high, high};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle = matrix * Vec4{centre(), 1};
    const Vec3 half = extents();
    // Absolute matrix columns weighted by the half sizes give the farthest reach along each axis
    // without visiting eight corners.
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace brinehold
