/*
 * Turns quads and triangles in a widget's own space into the vertices and batches of the frame's
 * draw list. Everything drawn here ends in `triangle`, which takes placement, clip, brightness and
 * opacity from the current item, so its callers need not apply them.
 */
#include "engine/widgets/painter.h"

namespace brinehold {

Vec2 Painter::snapped(Vec2 point) const {
    const Placement& placement = item_.placement;
    // Rounds to the nearest whole pixel on screen, then goes back to local space. A widget that is
    // not upright does not line up with the pixel grid, so its points stay.
    return placement.upright() ? placement.to_local(glm::floor(placement.to_screen(point) + 0.5f)) : point;
}

void Painter::triangle(const TexturePtr& texture, const Corner& a, const Corner& b, const Corner& c) {
    // Only the last batch may grow, as the list is drawn back to front: textures A, B, A make
    // three batches.
    if (list_.batches.empty() || list_.batches.back().texture != texture || list_.batches.back().clip != item_.clip)
        list_.batches.push_back({texture, item_.clip, list_.vertices.size(), 0});
    list_.batches.back().vertex_count += 3;

    const auto byte = [](float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); };
    for (const Corner* corner : {&a, &b, &c}) {
        const Color color = corner->color.scaled(item_.brightness);
        list_.vertices.push_back({item_.placement.to_screen(corner->point),
                                  corner->uv,
                                  {byte(color.r), byte(color.g), byte(color.b), byte(color.a * item_.opacity)}});
    }
}

void Painter::quad(const TexturePtr& texture, const Area& area, const Area& uv, Color bottom, Color top) {
    if (area.empty()) return;
    const Corner low_left{area.min, uv.min, bottom}, high_right{area.max, uv.max, top};
    triangle(texture, low_left, {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom}, high_right);
    triangle(texture, low_left, high_right, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top});
}

void Painter::plain_quad(const Area& area, Color bottom, Color top) {
    // A small one reads white from the atlas and so joins the draw of its neighbours. A large one is quicker without.
    constexpr float most_pixels_from_the_atlas = 8000;
    const Vec2 pixels = area.size() * pixels_per_unit_;
    // 100 by 20 units at 2 pixels a unit are 200 * 40 = 8000, which still goes through the atlas.
    if (pixels.x * pixels.y > most_pixels_from_the_atlas) return quad(nullptr, area, {}, bottom, top);
    const Atlas::Piece& solid = atlas_.solid();
    quad(solid.page, area, solid.uv, bottom, top);
}

}  // namespace brinehold
