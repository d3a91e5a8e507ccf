/*
 * Converts between angles, headings, times, texts and vectors, measures volumes, and places
 * objects and widgets. The functions keep no state of their own, so they can be called in any
 * order. Collider volumes come from the shape's own size and are then multiplied by
 * `scale_product`. `RebuildLayout` carries on after it returns, through a routine on its host.
 */
#include "game/core/zq.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_layout.h"

namespace brinehold {
namespace {

constexpr std::array<std::string_view, 8> headings{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
constexpr float degrees_per_heading = 45;
constexpr std::string_view white_space = " \t\n\r\f\v";

float scale_product(const Collider& collider) {
    const Vec3 scale = collider.object().world_scale();
    return scale.x * scale.y * scale.z;
}

// The constant is 4/3 of pi.
float ball_volume(float radius) { return radius * radius * radius * 4.1887903f; }

float parse_component(std::string_view text) {
    // For blank text the search gives `npos`, which `min` cuts to the length. On the next line
    // `npos` + 1 wraps to 0, so the parser is handed an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
    const auto number = parse_float(text.substr(0, text.find_last_not_of(white_space) + 1));
    if (!number) throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return *number;
}

Routine rebuild_twice(Ref<Rect> rect) {
    rebuild_layout(*rect);
    co_await end_of_frame;
    // The rect may have been destroyed during the wait, so the reference is tested again.
    if (rect) rebuild_layout(*rect);
}

}  // namespace

Event<> ZQ::EVENT(Action<> callback) {
    Event<> event;
    event.add(std::move(callback));
    return event;
}

// Exponential decay, so two short steps leave the same gap as one long one. Dampening of 5 over
// 0.1 seconds gives 1 - exp(-0.5), about 0.39.
float ZQ::dampen(float dampening, float elapsed) { return dampening < 0 ? 1 : 1 - std::exp(-dampening * elapsed); }

float ZQ::clamp_angle(float angle, float min, float max) {
    // A range across north is unrolled: 350..10 becomes 350..370. An angle of 5 then comes back as
    // 365, so the result may exceed 360.
    if (max < min) max = min + repeat(max - min, 360);
    if (angle > max) angle = max - repeat(max - angle, 360);
    if (angle < min) angle = min + repeat(angle - min, 360);
    if (angle <= max) return angle;
    // The angle now lies past `max` but within a turn of `min`, and half a turn from the middle is
    // where the nearer end changes. For 0..90, 200 is 155 from the middle and gives 90, while 300
    // is 255 from it and gives 0.
    return angle - (max + min) / 2 < 180 ? max : min;
}

Vec2 ZQ::DegreesToVector2(float degrees) { return {std::sin(radians(degrees)), std::cos(radians(degrees))}; }

Vec2 ZQ::RadianToVector2(float radian) { return {std::sin(radian), -std::cos(radian)}; }

int ZQ::LEVEL_TO_EXP(int level, std::string_view curve) {
    // Any other curve gives 0.
    if (curve != "DARK") return 0;
    if (level < 13) return 19 * level + 650;
    // In hundredths, so that a sum that is whole is not truncated to the number below.
    const std::int64_t n = level;
    // The 64-bit `n` leaves room for the cube. Level 13 gives 103,888 / 100, cut to 1038.
    return int((2 * n * n * n + 306 * n * n + 10'560 * n - 89'500) / 100);
}

// The bit width is one more than the top bit's index: 0b10100 has width 5, so layer 4. An empty
// mask, or one with the sign bit set, gives -1.
int ZQ::GetLayerFromLayerMask(int mask) { return mask > 0 ? int(std::bit_width(unsigned(mask))) - 1 : -1; }

std::string ZQ::price(float amount) { return "$" + format_grouped(amount); }

float ZQ::HEADING_TO_DEGREES(std::string_view heading) {
    const auto found = std::ranges::find(headings, heading);
    return found == headings.end() ? 0 : degrees_per_heading * float(found - headings.begin());
}

std::string ZQ::DEGREES_TO_HEADING(float degrees) {
    const float angle = std::fmod(degrees + 360, 360.0f);
    // Written as a negation so that NaN, which fails every comparison, also stops here and never
    // reaches the index.
    if (!(angle >= 0)) return "NW";
    // Adding a half rounds to the nearest heading: 22 degrees stays "N" and 23 becomes "NE". The
    // remainder brings 350, which rounds to 8, back to "N".
    return std::string(headings[size_t(angle / degrees_per_heading + 0.5f) % headings.size()]);
}

std::string ZQ::CONVERT_TO_TRACKTIME(float seconds) {
    if (seconds == 0) return "-";
    // Minutes are not carried into hours: 83.5 is "01:23:50" and 3600 is "60:00:00".
    return fmt::format("{:02}:{:02}:{:02}", int(seconds / 60), int(seconds) % 60, int(seconds * 100) % 100);
}

std::string ZQ::AUDIO_DURATION(const AudioClip& clip) {
    const int seconds = int(clip.seconds());
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string ZQ::STRIP_UNDERSCORE(std::string_view input, int underscore_count) {
    for (size_t i = 0; i < input.size(); ++i) {
        // A count of 0 or less never reaches 0 here, so the whole input is returned. "a_b_c" with
        // a count of 2 gives "a_b".
        if (input[i] == '_' && --underscore_count == 0) return std::string(input.substr(0, i));
    }
    return std::string(input);
}

std::string ZQ::FirstWord(std::string_view input) {
    if (input.find_first_not_of(white_space) == input.npos) return {};
    return std::string(input.substr(0, input.find(' ')));
}

Vec3 ZQ::STRING_TO_VEC3(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    const auto parts = std::ranges::count(text, ',') + 1;
    Vec3 vector{0};
    // Four or more parts give the zero vector without being parsed. With fewer, the rest stay 0,
    // so "1,2" becomes (1, 2, 0).
    if (parts > 3) return vector;
    for (int i = 0; i < parts; ++i) {
        const size_t comma = text.find(',');
        vector[i] = parse_component(text.substr(0, comma));
        if (comma != text.npos) text.remove_prefix(comma + 1);
    }
    return vector;
}

float ZQ::VOLUME_TRIANGLE(Vec3 p1, Vec3 p2, Vec3 p3) { return glm::dot(p1, glm::cross(p2, p3)) / 6; }

// Adds up signed tetrahedra from the origin. Faces on opposite sides cancel what lies outside the
// mesh, so the result is a true volume only for a closed mesh with consistent winding.
float ZQ::VOLUME_MESH(const Mesh& mesh) {
    float volume = 0;
    for (const auto& indices : mesh.geometry().slots) {
        const auto corner = [&](size_t i) { return mesh.vertices()[indices[i]].position; };
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            volume += VOLUME_TRIANGLE(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    // The winding direction decides the sum's sign, which is dropped here.
    return std::abs(volume);
}

float ZQ::VOLUME_box(const Collider& box) {
    const Vec3 size = std::get<BoxShape>(box.shape()).size;
    return size.x * size.y * size.z * scale_product(box);
}

float ZQ::VOLUME_sphere(const Collider& sphere) {
    return ball_volume(std::get<SphereShape>(sphere.shape()).radius) * scale_product(sphere);
}

float ZQ::VOLUME_capsule(const Collider& capsule) {
    const auto [radius, height] = std::get<CapsuleShape>(capsule.shape());
    // The two caps make one ball, and `height` counts only the straight part between them: radius
    // 1 and height 2 give about 4.19 + 6.28 = 10.47.
    return (ball_volume(radius) + pi * radius * radius * height) * scale_product(capsule);
}

void ZQ::zero(Object& object) {
    object.set_local_position(Vec3{0});
    object.set_local_euler(Vec3{0});
}

void ZQ::root(Object& source, Object& destination) {
    // Parent first, since the local position is then measured from `destination`.
    source.set_parent(destination);
    source.set_local_position(Vec3{0});
}

void ZQ::sync(Object& target, const Object& destination) {
    target.set_position(destination.position());
    target.set_rotation(destination.rotation());
}

void ZQ::sync(Object& target, Vec3 position, Vec3 normal) {
    target.set_position(position);
    target.set_rotation(look_rotation(target.up(), normal));
}

void ZQ::LOOKAT(Object& target, const Object& destination, bool inverse) {
    const Vec3 towards = destination.position() - target.position();
    target.set_rotation(look_rotation(inverse ? -towards : towards));
}

void ZQ::LOOK_AT_Y(Object& source, const Object& target) {
    source.look_at(target.position());
    // `look_at` may also tilt the object, so the other local angles are cleared afterwards.
    ZERO_ROTATION(source, axis::up);
}

// The axis is a mask multiplied in, so its parts should be 0 or 1: (0, 1, 0) turns (30, 90, 5)
// into (0, 90, 0).
void ZQ::ZERO_ROTATION(Object& target, Vec3 axis) { target.set_local_euler(target.local_euler() * axis); }

Vec2 ZQ::ScreenToUI(const Rect& canvas, Vec2 screen_point) { return canvas.screen_to_local(screen_point); }

void ZQ::RebuildLayout(Component& host, Rect& rect) { host.start_routine(rebuild_twice(rect)); }

void ZQ::URL(std::string_view address) { current_platform().device->open_url(address); }

}  // namespace brinehold
