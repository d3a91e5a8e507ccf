/*
 * Keeps two maps of the water round the camera. Hulls and their trails become triangles, blended
 * into a square target as foam, shade and paleness; the sea bed is sounded cell by cell into a
 * bitmap that wraps round. Each map has a mapping from the view's (x, z) to uv that goes with its
 * latest picture, so read both after an update. Object positions already include the view's
 * origin, while trail marks and soundings do not, so it is added or taken off here.
 */
#include "engine/backend/gl/sea_maps.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/ocean.h"

namespace brinehold::gl {
namespace {

constexpr int wake_map_pixels = 512, shoal_map_cells = 96;
/// Metres.
constexpr float shoal_cell = 16, deepest_shoal = 12;
/// Metres a second at which a hull makes all the foam that it can.
constexpr float foaming_speed = 7;

constexpr const char* vertex_shader = R"(
layout(location = 0) in vec2 a_place;
layout(location = 1) in vec3 a_marks;
uniform vec4 u_mapping;
out vec3 v_marks;
out vec2 v_across;
void main() {
    v_marks = a_marks;
    v_across = (a_place * u_mapping.z + u_mapping.xy) * 2.0 - 1.0;
    gl_Position = vec4(v_across, 0.0, 1.0);
})";

// Marks fade out between 0.79 and 0.99 of the way from the middle to the border, so that a trail
// leaving the map has no hard end.
constexpr const char* fragment_shader = R"(
in vec3 v_marks;
in vec2 v_across;
out vec4 o_marks;
void main() {
    float edge = max(abs(v_across.x), abs(v_across.y));
    o_marks = vec4(v_marks * clamp((0.99 - edge) * 5.0, 0.0, 1.0), 0.0);
})";

struct Spot {
    Vec2 place;
    /// Foam, shade and paleness.
    Vec3 marks;
};
using Row = std::vector<Spot>;

Vec2 abeam(Vec2 heading) { return {heading.y, -heading.x}; }

// Two triangles between each pair of neighbours. An empty row adds nothing, so a trail's first
// mark needs no special case.
void join(std::vector<Spot>& triangles, const Row& a, const Row& b) {
    for (std::size_t i = 1; i < std::min(a.size(), b.size()); ++i)
        triangles.insert(triangles.end(), {a[i - 1], b[i - 1], b[i], a[i - 1], b[i], a[i]});
}

/// A row across a trail, from the spots on its starboard half, given by their metres from the middle.
Row mirrored_row(Vec2 middle, Vec2 heading, std::initializer_list<std::pair<float, Vec3>> half) {
    Row row;
    // The metres must ascend: 1, 2, 3 become a row at -3, -2, -1, 1, 2, 3, which join can then
    // pair without folds.
    for (const auto& [out, marks] : half) {
        row.push_back({middle + abeam(heading) * out, marks});
        row.insert(row.begin(), {middle - abeam(heading) * out, marks});
    }
    return row;
}

/// The churned lane astern, and the two crests that spread from the bow.
void add_trail(std::vector<Spot>& triangles, const Wake& wake, Vec2 origin) {
    Row last_lane, last_crests;
    const float half_beam = wake.beam / 2;
    for (const Wake::Mark& mark : wake.trail()) {
        const float drive = smooth_step(0.3f, foaming_speed, mark.speed), left = 1 - mark.age / Wake::trail_life;
        const float fresh = std::exp(-mark.age * 0.9f);

        const float width = half_beam * (0.95f + 0.22f * mark.age);
        const float foam = std::sqrt(drive) * left * (0.5f + 0.5f * fresh), pale = drive * left;
        Row lane = mirrored_row(mark.position + origin, mark.heading,
                                {{width * 0.1f, {foam * 0.85f, 0, pale}},
                                 {width * 0.7f, {foam, 0, pale}},
                                 {width * 1.35f + 0.3f, {0, 0, 0}}});
        join(triangles, last_lane, lane);
        last_lane = std::move(lane);

        const float run = mark.speed * mark.age;
        // The crests open to the half beam while the hull passes, and also drift out at a fifth of
        // its speed, at most 2.4 metres a second: a mark of 5 m/s that is 4 s old adds 4 metres.
        const float out = half_beam * smooth_step(-0.15f * wake.length, 0.35f * wake.length, run) +
                          std::min(mark.speed, 12.0f) * 0.2f * mark.age;
        const float thickness = 0.4f + half_beam * 0.2f + 0.3f * mark.age;
        const float crest = drive * left * left * (0.5f + 0.45f * fresh);
        // Moved ahead by most of the length, so that the crests start by the bow. The inner edge
        // stops at the middle, or the two halves would cross.
        Row crests = mirrored_row(mark.position + origin + mark.heading * (wake.length * 0.95f), mark.heading,
                                  {{std::max(out - thickness * 2.2f, 0.0f), {0, 0, 0}},
                                   {out, {crest, 0, crest * 0.7f}},
                                   {out + thickness * 0.7f, {0, 0, 0}}});
        join(triangles, last_crests, crests);
        last_crests = std::move(crests);
    }
}

/// The shade under a hull, the foam that laps it, and the shadow that it casts away from the sun.
void add_hull(std::vector<Spot>& triangles, const Wake& wake, const View& view) {
    // The waterline's starboard half, from the stern, in half beams and half lengths.
    const std::array<Vec2, 7> outline{{{0, -1}, {0.85f, -1}, {1, -0.6f}, {1, 0}, {0.8f, 0.5f}, {0.4f, 0.85f}, {0, 1}}};
    const Vec2 centre = flat(wake.object().position()), heading = normalized(flat(wake.object().forward()));
    const float drive = smooth_step(0.3f, foaming_speed, glm::length(wake.velocity()));
    const float sun = clamp01(glm::length(view.sunlight) * 0.7f);
    // The shadow of something 0.3 beams high. The floor of 0.35 keeps a low sun from throwing it
    // far off: with a beam of 4 and to_sun.y at 0.6, it shifts by 1.6 metres.
    const Vec2 cast = -flat(view.to_sun) * (wake.beam * 0.3f / std::max(view.to_sun.y, 0.35f));
    for (const float side : {-1.0f, 1.0f}) {
        const auto ring = [&](float share, float margin, Vec2 shift, Vec3 marks) {
            Row row;
            for (const Vec2& point : outline) {
                // A share of 0 without a margin shrinks the ring to its centre, so that joining it
                // to the waterline fills the hull.
                const Vec2 local = point * (Vec2{wake.beam, wake.length} * (share / 2) + margin);
                row.push_back({centre + shift + abeam(heading) * (local.x * side) + heading * local.y, marks});
            }
            return row;
        };
        const Vec3 lapping{0.72f + 0.2f * drive, 0.55f, 0.2f * drive}, shadow{0, 0.35f + 0.5f * sun, 0};
        const Row waterline = ring(1, 0, Vec2{0}, lapping), cast_edge = ring(1, 0, cast, shadow);
        join(triangles, ring(0, 0, Vec2{0}, lapping), waterline);
        join(triangles, waterline, ring(1, 0.45f + wake.beam * (0.08f + 0.12f * drive), Vec2{0}, Vec3{0}));
        join(triangles, ring(0, 0, cast, shadow), cast_edge);
        join(triangles, cast_edge, ring(1, 0.3f + wake.beam * 0.25f, cast, Vec3{0}));
    }
}

}  // namespace

WakeMap::WakeMap() : shader_(vertex_shader, fragment_shader) {}

void WakeMap::draw(const View& view) {
    // It covers more from higher up, and moves by whole pixels so that the foam does not crawl.
    const float span = 140 * std::exp2(std::floor(glm::clamp(std::log2(std::max(view.eye.y, 1.0f) / 7), 0.0f, 2.0f)));
    const float pixel = span / wake_map_pixels;
    const Vec2 centre = glm::round((flat(view.eye) + flat(view.forward) * (span * 0.36f)) / pixel) * pixel;
    mapping_ = {0.5f - centre / span, 1 / span, 0};

    std::vector<Spot> triangles;
    for (const Wake* wake : view.graphics.all<Wake>()) {
        if (glm::distance(flat(wake->object().position()), centre) > span * 1.5f) continue;
        // A hull well above or below the swell leaves no shade or lapping, but its trail stays.
        if (std::abs(wake->object().position().y -
                     view.ocean->height(wake->object().position().x, wake->object().position().z)) < wake->beam * 0.6f)
            add_hull(triangles, *wake, view);
        add_trail(triangles, *wake, flat(view.graphics.origin()));
    }
    target_.fit(Size{wake_map_pixels}).surface().clear(Color::clear);
    // An empty triangle gets the shader compiled before there is a boat to wait for it.
    if (triangles.empty()) triangles.resize(3);
    triangles_.load(triangles, {{2, offsetof(Spot, place)}, {3, offsetof(Spot, marks)}}, GL_STREAM_DRAW);
    shader_.use().set("u_mapping", mapping_);
    State{.blend = true}.apply();
    // Overlaps keep the stronger mark instead of adding up. The equation outlives this draw, so it
    // is set back for whatever blends next.
    glBlendEquation(GL_MAX);
    triangles_.draw(0, triangles.size());
    glBlendEquation(GL_FUNC_ADD);
}

void ShoalMap::update(const View& view) {
    constexpr float span = shoal_cell * shoal_map_cells;
    const Vec2 origin = flat(view.graphics.origin());
    // Set before the early return, as the origin may shift while the eye's cell stays the same.
    // Whole spans can be dropped because the picture repeats. The reach is 48 cells less 2, or 736
    // metres, which stays clear of the seam.
    mapping_ = {glm::fract(-origin / span), 1 / span, span / 2 - 2 * shoal_cell};

    const Size corner = Size{glm::floor((flat(view.eye) - origin) / shoal_cell)} - shoal_map_cells / 2;
    const bool same_sea = sounded_sea_.get() == view.ocean;
    if (same_sea && corner == corner_) return;
    if (!same_sea) soundings_ = Bitmap(shoal_map_cells, shoal_map_cells);
    const auto wrapped = [](int cell) { return (cell % shoal_map_cells + shoal_map_cells) % shoal_map_cells; };
    // Cells in the old window keep their soundings. When the corner goes from 10 to 11 along x,
    // only column 106 is new, and it wraps to 10, the place of the column that dropped out.
    const auto sounded = [&](int cell, int first) {
        return same_sea && cell >= first && cell < first + shoal_map_cells;
    };
    for (int z = corner.y; view.ocean->sea_bed && z < corner.y + shoal_map_cells; ++z) {
        for (int x = corner.x; x < corner.x + shoal_map_cells; ++x) {
            if (sounded(x, corner_.x) && sounded(z, corner_.y)) continue;
            const float bed = view.ocean->sea_bed((Vec2{x, z} + 0.5f) * shoal_cell);
            // A bed 3 metres down gives 0.75, one at 12 metres gives 0.
            soundings_.set(wrapped(x), wrapped(z), {inverse_lerp(-deepest_shoal, 0, bed), 0, 0, 1});
        }
    }
    picture_.load(soundings_, GL_LINEAR, GL_REPEAT);
    sounded_sea_ = view.ocean->object().find<Ocean>();
    corner_ = corner;
}

}  // namespace brinehold::gl
