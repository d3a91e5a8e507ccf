/*
 * Paints a model into a bitmap without a graphics card, keeping a depth for each pixel. The
 * vertices are turned and scaled into pixel space, then bands of rows go through the triangles in
 * parallel, and last a pale line is drawn round what was covered. That line looks at neighbouring
 * rows, so it has to wait until the bands are done.
 */
#include "stage/models/fish/portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/parallel.h"

namespace brinehold {
namespace {

// Marks a pixel that no triangle has covered. It also starts the bounds inside out, so that the
// first vertex replaces both corners.
constexpr float nothing = std::numeric_limits<float>::max();
constexpr Color edge_color = Color::hex(0xdcecf2, 0.8f);
/// In pixels.
constexpr float edge_width = 3, margin = edge_width + 3;
/// Rows that one core paints at a time.
constexpr int band_height = 16;

/// The vertices in pixels.
std::vector<Vertex> fit(std::vector<Vertex> vertices, Quat pose, Vec2 size) {
    Bounds box{Vec3{nothing}, Vec3{-nothing}};
    for (Vertex& vertex : vertices) {
        vertex.normal = pose * vertex.normal;
        box.include(vertex.position = pose * vertex.position);
    }
    // Pixels per model unit on each axis; the smaller one fits both. At 400 by 320 the margins
    // leave 388 by 308, so a model 4 wide and 2 high is scaled by min(97, 154) = 97.
    const Vec2 room = (size - 2 * margin) / Vec2{box.size()};
    for (Vertex& vertex : vertices)
        vertex.position = (vertex.position - box.centre()) * std::min(room.x, room.y) + Vec3{size / 2.0f, 0};
    return vertices;
}

// Brightness runs from 0.66 in shade to 1.14 facing the lamp. The glint is narrow: it mixes in
// 0.22 of white at a shine of 1, but under 0.03 at 0.9.
Color light(Color paint, Vec3 normal) {
    static const Vec3 lamp = normalized(Vec3{-0.3f, 0.6f, -0.75f}), glint = normalized(lamp - axis::forward);
    const float shine = clamp01(glm::dot(normal, glint));
    const Color lit = paint.scaled(0.66f + 0.48f * clamp01(glm::dot(normal, lamp)));
    return lerp(lit, Color::white, 0.22f * shine / (60 * (1 - shine) + 1)).with_alpha(1);
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class Easel {
public:
    Easel(int width, int height) : picture(width, height), depths_(std::size_t(width * height), nothing) {}

    /// Within the rows from `first_row` to before `end_row`.
    void draw(const Vertex& a, const Vertex& b, const Vertex& c, int slot, const SlotPainter& painter, int first_row,
              int end_row) {
        const Vec2 origin{a.position}, to_b = Vec2{b.position} - origin, to_c = Vec2{c.position} - origin;
        const float area = cross(to_b, to_c);
        // Triangles that face away have a positive area here. Dropping zero as well keeps the
        // divisions below finite.
        if (area >= 0) return;
        // Columns are not clamped, since `fit` keeps the vertices inside the margin. Rows are, so
        // that a band stays off its neighbours' pixels.
        const glm::ivec2 low{glm::min(a.position, glm::min(b.position, c.position))};
        const glm::ivec2 high{glm::max(a.position, glm::max(b.position, c.position))};
        for (int y = std::max(low.y, first_row); y <= std::min(high.y, end_row - 1); ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2{x, y} + 0.5f - origin;
                // The shares of b and c at the pixel's centre; a has the rest. Inside, the crosses
                // are negative like the area, so the shares come out positive.
                const float of_b = cross(offset, to_c) / area, of_c = cross(to_b, offset) / area;
                // The slack above 1 keeps rounding from opening pinholes along a shared side.
                if (of_b < 0 || of_c < 0 || of_b + of_c > 1.0001f) continue;
                const auto mix = [&](auto at_a, auto at_b, auto at_c) {
                    return at_a + (at_b - at_a) * of_b + (at_c - at_a) * of_c;
                };
                const float depth = mix(a.position.z, b.position.z, c.position.z);
                if (depth >= depths_[index(x, y)]) continue;
                const Color paint = painter ? painter(slot, mix(a.uv, b.uv, c.uv)) : Color::white;
                // A hole must not write its depth, or it would hide what lies behind it.
                if (paint.a < 0.5f) continue;
                const Vec3 tint = mix(a.color.rgb(), b.color.rgb(), c.color.rgb());
                depths_[index(x, y)] = depth;
                picture.set(
                    x, y, light(paint * Color{tint.r, tint.g, tint.b}, normalized(mix(a.normal, b.normal, c.normal))));
            }
    }

    // Dabs at covered pixels that have a bare one beside, above or below them, so holes get a line
    // too. The dabs leave the depths alone, and the line therefore cannot grow from itself.
    void draw_edge() {
        for (int y = 1; y + 1 < picture.height; ++y)
            for (int x = 1; x + 1 < picture.width; ++x)
                if (covered(x, y) &&
                    !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                    dab_edge(x, y);
    }

    Bitmap picture;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * picture.width + x; }
    bool covered(int x, int y) const { return depths_[index(x, y)] != nothing; }

    void dab_edge(int centre_x, int centre_y) {
        constexpr int reach = int(edge_width);
        for (int y = centre_y - reach; y <= centre_y + reach; ++y)
            for (int x = centre_x - reach; x <= centre_x + reach; ++x) {
                if (covered(x, y)) continue;
                const float alpha =
                    edge_color.a * clamp01(edge_width + 0.5f - glm::length(Vec2{x - centre_x, y - centre_y}));
                // The strongest dab wins, so overlapping ones do not add up and their order is no
                // matter. Straight out, alpha is 0.8 at 2 pixels and 0.4 at 3.
                if (alpha > picture.get(x, y).a) picture.set(x, y, edge_color.with_alpha(alpha));
            }
    }

    std::vector<float> depths_;
};

}  // namespace

Bitmap draw_portrait(const Geometry& model, Quat pose, int width, int height, const SlotPainter& painter) {
    const std::vector<Vertex> vertices = fit(model.vertices, pose, {width, height});
    Easel easel(width, height);
    // A band's pixels are its own, and each is painted in the same order as by one core.
    in_parallel((height + band_height - 1) / band_height, [&](int band) {
        // Bands run at the same time, so `painter` must bear being called from several threads.
        for (std::size_t slot = 0; slot < model.slots.size(); ++slot) {
            const std::vector<std::uint32_t>& corners = model.slots[slot];
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
                easel.draw(vertices[corners[i]], vertices[corners[i + 1]], vertices[corners[i + 2]], int(slot), painter,
                           band * band_height, (band + 1) * band_height);
        }
    });
    easel.draw_edge();
    // A plain return would copy a member, so the picture is moved out.
    return std::move(easel.picture);
}

}  // namespace brinehold
