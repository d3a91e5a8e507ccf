/*
 * Shapes a flag by formula rather than by simulating cloth. Two values carry over between frames:
 * the smoothed breeze and the phase of a travelling ripple. Each late update derives the breeze
 * from the wind less the object's own velocity, advances the phase and rewrites the vertex
 * positions. The grid's texture coordinates and triangles are built once, and positions are copied
 * in by index, so the grid and the point generator must walk rows and columns in the same order.
 */
#include "engine/physics/cloth_flag.h"

#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

/// Metres a second: the breeze in which it stands straight out, and the speed beyond which a move was a jump.
constexpr float stiff_breeze = 5, fastest_travel = 60;

/// A grid with texture coordinates and no shape yet.
Geometry blank_cloth() {
    constexpr std::uint32_t columns = ClothFlag::columns, rows = ClothFlag::rows;
    Geometry cloth;
    auto& triangles = cloth.slots.emplace_back();
    for (std::uint32_t row = 0; row < rows; ++row)
        for (std::uint32_t column = 0; column < columns; ++column) {
            cloth.vertices.push_back({.uv = {float(column) / (columns - 1), 1 - float(row) / (rows - 1)}});
            // Only a vertex with neighbours above and to the left closes a quad, so 9 by 4 points
            // give 8 * 3 = 24 quads.
            if (row == 0 || column == 0) continue;
            const std::uint32_t here = row * columns + column, above = here - columns;
            triangles.insert(triangles.end(), {here - 1, above - 1, above, here - 1, above, here});
        }
    return cloth;
}

}  // namespace

std::vector<Vec3> ClothFlag::points() const {
    const float strength = clamp01(glm::length(breeze_) / stiff_breeze);
    // Below 0.05 metres a second the breeze has no usable direction, and normalizing zero would
    // fail, so a fixed one stands in.
    const Vec3 downwind = strength > 0.01f ? normalized(breeze_) : -axis::forward;
    const Vec3 across = glm::cross(axis::up, downwind);
    // Degrees below the horizontal: 70 in still air, 38 at 2.5 metres a second, 6 from 5 upwards.
    const float droop = radians(lerp(70, 6, strength));
    const Vec3 fly = downwind * std::cos(droop) - axis::up * std::sin(droop);

    std::vector<Vec3> points;
    points.reserve(rows * columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float out = float(column) / (columns - 1), down = float(row) / (rows - 1);
            // The factor `out` pins the hoist, where the wave is zero, and lets the free edge
            // swing furthest. Subtracting 8 * out makes crests run outwards as the phase grows.
            const float wave = std::sin(ripple_ - 8 * out + 1.5f * down) * out * lerp(0.04f, 0.13f, strength);
            points.push_back((fly * out + (across + axis::up * 0.25f) * wave) * size.x - axis::up * (down * size.y));
        }
    return points;
}

void ClothFlag::on_enable() {
    breeze_ = Vec3{0};
    ripple_ = 0;
    last_position_ = object().position();
}

void ClothFlag::on_late_update() {
    const float dt = scene().frame_time();
    if (dt <= 0) return;
    const Vec3 velocity = (object().position() - last_position_) / dt;
    last_position_ = object().position();
    // A jump leaves the breeze as it was. The last position is already updated by then, so the
    // next frame measures normal travel again. The mask drops vertical motion, which keeps the
    // breeze level.
    if (glm::length(velocity) < fastest_travel) breeze_ = lerp(breeze_, (wind - velocity) * Vec3{1, 0, 1}, 3 * dt);
    // Wrapping at a full turn leaves the sine unbroken and keeps the phase small enough to stay
    // precise.
    ripple_ = repeat(ripple_ + (4 + 1.1f * std::min(glm::length(breeze_), 14.0f)) * dt, 2 * pi);
    if (renderer) draw();
}

void ClothFlag::draw() {
    if (!renderer->mesh) renderer->mesh = std::make_shared<Mesh>(blank_cloth());
    Geometry& cloth = renderer->mesh->edit();
    const auto shape = points();
    for (std::size_t i = 0; i < shape.size(); ++i) cloth.vertices[i].position = shape[i];
    cloth.recalculate_normals();
}

}  // namespace brinehold
