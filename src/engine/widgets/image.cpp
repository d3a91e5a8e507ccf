/*
 * Paints tinted pictures, icons, rounded or blurred shapes and lines as textured triangles.
 * `paint` picks the kind: a texture first, then an icon from the atlas, then a shape, whose round
 * or soft edges come from a disc in the atlas. A partial fill is cut by `filled_part`, from the
 * left, or by `paint_sector`, clockwise. Both shade through `color_at`, which goes by height in
 * the whole area, so neighbouring pieces agree where they meet.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/painter.h"

namespace brinehold {

namespace {
/// The point of `to` that lies where `point` does in `from`.
Vec2 remap(Vec2 point, const Area& from, const Area& to) {
    return to.min + (point - from.min) / from.size() * to.size();
}

Area fitted(const Area& area, Vec2 shape) {
    // A shape of 50 by 50 fits into 200 by 100 4 times across and 2 times up; the smaller, 2,
    // gives 100 by 100 in the middle.
    const Vec2 room = area.size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {area.centre() - half, area.centre() + half};
}
}  // namespace

bool Image::opaque() const {
    // A sprite, a rounded or soft edge, or a partial fill may let the background through, so each
    // rules it out. Opacity that the painter applies is not looked at.
    const bool plain = !sprite && shape_without_sprite && corner_radius == 0 && rim == 0 && softness == 0;
    return plain && fill_ == 1 && color.a >= 1 && bottom_color.value_or(color).a >= 1;
}

Color Image::color_at(const Area& area, float y) const {
    return bottom_color ? lerp(*bottom_color, color, inverse_lerp(area.min.y, area.max.y, y)) : color;
}

Area Image::filled_part(const Area& area) const {
    Area part = area;
    if (!radial()) part.max.x -= area.size().x * (1 - fill_);
    return part;
}

void Image::paint(Painter& painter, const Area& area) const {
    if (fill_ == 0 || area.empty() || (color.a <= 0 && bottom_color.value_or(color).a <= 0)) return;
    if (sprite.texture) {
        const bool fits = keeps_aspect && !sprite.texture->repeats;
        // The shape of the part shown, not of the whole texture; `abs` allows for a `uv` that runs
        // backwards to mirror it.
        const Vec2 shape = sprite.texture->size() * glm::abs(uv.size());
        paint_picture(painter, fits ? fitted(area, shape) : area, sprite.texture, uv);
    } else if (sprite) {
        const float side = std::min(area.size().x, area.size().y);
        const float wanted = std::max(1.0f, std::round(side * painter.pixels_per_unit()));
        // The glyph is made at the size it has on screen, up to the atlas limit, and enlarged by
        // `wanted / pixels` beyond it. Were the limit 128, an icon of 256 pixels would be made at
        // 128 and drawn at double size.
        const float pixels = std::min(wanted, Atlas::largest_pixels);
        const auto& piece = painter.atlas().glyph(Font::icons, int(pixels), char32_t(sprite.icon));
        const Vec2 size = piece.box.size() * (wanted / pixels) / painter.pixels_per_unit();
        const Vec2 corner = painter.snapped(area.centre() - size * 0.5f);
        if (!piece.box.empty()) paint_picture(painter, {corner, corner + size}, piece.page, piece.uv);
    } else if (shape_without_sprite) {
        paint_shape(painter, area);
    }
}

void Image::paint_picture(Painter& painter, const Area& area, const TexturePtr& texture, const Area& source) const {
    if (radial()) return paint_sector(painter, area, texture, source);
    const Area part = filled_part(area);
    // The source is cut in step with the area, so a half-filled picture shows its left half and is
    // not squeezed.
    painter.quad(texture, part, {remap(part.min, area, source), remap(part.max, area, source)},
                 color_at(area, part.min.y), color_at(area, part.max.y));
}

void Image::paint_sector(Painter& painter, const Area& area, const TexturePtr& texture, const Area& source) const {
    // A fan from the centre to the rectangle's edge, broken at every eighth of a turn so that it takes in the corners.
    const float last = 360 * fill_;
    const auto corner = [&](Vec2 point) {
        return Painter::Corner{point, remap(point, area, source), color_at(area, point.y)};
    };
    const auto on_edge = [&](float angle) {
        const Vec2 ray{std::sin(radians(angle)), std::cos(radians(angle))};
        // Dividing by the longer component pushes the ray out to a square's edge: at 45 degrees
        // both become 1, which is exactly the rectangle's corner, whatever its proportions.
        return corner(area.centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * area.size() * 0.5f);
    };
    // A fill of 0.3 ends at 108 degrees, in three triangles: 0 to 45, 45 to 90 and 90 to 108.
    for (float angle = 0; angle < last; angle += 45)
        painter.triangle(texture, corner(area.centre()), on_edge(angle), on_edge(std::min(angle + 45, last)));
}

void Image::paint_shape(Painter& painter, const Area& area) const {
    const Area part = filled_part(area);
    const Area shape{painter.snapped(part.min), painter.snapped(part.max)};
    if (shape.empty()) return;
    if (corner_radius <= 0 && rim <= 0 && softness <= 0) {
        const auto& solid = painter.atlas().solid();
        if (radial()) return paint_sector(painter, shape, solid.page, solid.uv);
        return painter.plain_quad(shape, color_at(area, shape.min.y), color_at(area, shape.max.y));
    }

    const float unit = painter.pixels_per_unit();
    // At least the rim's width, so that the rim fits in the disc, but at most half of either side,
    // so that opposite corners do not overlap.
    const float radius = std::min({std::max(corner_radius, rim), shape.size().x / 2, shape.size().y / 2});
    const float detail = unit * std::min(1.0f, Atlas::largest_pixels / ((radius + softness) * unit));
    // The 0.01 keeps a product just short of a whole number, such as 9.999, from being cut to 9.
    const int radius_pixels = std::max(1, int(radius * detail + 0.01f)),
              blur_pixels = int(std::round(softness * detail));
    const auto& disc = painter.atlas().disc(radius_pixels, rim * detail, blur_pixels);
    const Area outer = shape.grown(float(blur_pixels) / detail);
    if (radial()) return paint_sector(painter, outer, disc.page, disc.uv);

    // Nine slices: the disc's quarters at the corners, and its middle stretched between them.
    const float reach = float(radius_pixels + blur_pixels);
    const Vec2 corner = glm::min(Vec2{reach / detail}, outer.size() * 0.5f);
    const Vec2 corner_uv = disc.uv.size() * reach / disc.box.size();
    const Vec2 points[] = {outer.min, outer.min + corner, outer.max - corner, outer.max};
    // The middle entry starts and ends at the disc's centre, so the edge slices stretch one line
    // of it instead of its curve.
    const Vec2 uv_from[] = {disc.uv.min, disc.uv.centre(), disc.uv.max - corner_uv};
    const Vec2 uv_to[] = {disc.uv.min + corner_uv, disc.uv.centre(), disc.uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Area slice{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            const Color bottom = color_at(area, slice.min.y), top = color_at(area, slice.max.y);
            // With a rim the middle slice is the hole and is left out.
            if (x != 1 || y != 1)
                painter.quad(disc.page, slice, {{uv_from[x].x, uv_from[y].y}, {uv_to[x].x, uv_to[y].y}}, bottom, top);
            else if (rim <= 0)
                painter.plain_quad(slice, bottom, top);
        }
}

void WidgetLine::set_screen_points(const std::vector<Vec2>& pixels) {
    const Placement placement = rect().placement();
    points.clear();
    for (const Vec2 pixel : pixels) points.push_back(placement.to_local(pixel));
}

void WidgetLine::paint(Painter& painter, const Area& /*area*/) const {
    const auto& solid = painter.atlas().solid();
    const float half_pixel = 0.5f / painter.pixels_per_unit();
    // A width of 2 at one pixel a unit puts the core's border at 0.5 and the outer edge at 1.5 on
    // each side. A line thinner than a pixel has no core, just the two fades.
    const float core = std::max(0.0f, width / 2 - half_pixel), edge = width / 2 + half_pixel;
    // Across the line: a pixel that fades in, the core, and a pixel that fades out.
    const float offsets[] = {-edge, -core, core, edge};
    const Color colors[] = {color.with_alpha(0), color, color, color.with_alpha(0)};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = normalized(points[i] - points[i - 1]), across{-along.y, along.x};
        const auto corner = [&](std::size_t point, int band) {
            return Painter::Corner{points[point] + across * offsets[band], solid.uv.min, colors[band]};
        };
        for (int band = 0; band < 3; ++band) {
            painter.triangle(solid.page, corner(i - 1, band), corner(i, band), corner(i, band + 1));
            painter.triangle(solid.page, corner(i - 1, band), corner(i, band + 1), corner(i - 1, band + 1));
        }
    }
}

}  // namespace brinehold
