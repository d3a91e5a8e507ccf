#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/widgets/rect.h"

namespace brinehold {

/// How a partly filled image grows. A radial fill starts at the top.
enum class Fill { from_left, clockwise };

/// A tinted picture or icon, or, while it has never had a sprite, a smooth-edged shape.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Off: it shows only its sprite, and nothing when that is none. For a picture that the game sets.
    bool shape_without_sprite = true;
    /// Fits a texture inside the rectangle instead of stretching it. Icons always keep their shape.
    bool keeps_aspect = true;
    /// The part of a texture to show; beyond 0..1 for one that repeats.
    Area uv{{0, 0}, {1, 1}};

    /// Of the shape. Half the shorter side or more gives a pill or a disc.
    float corner_radius = 0;
    /// Above 0 only a rim of that width is drawn.
    float rim = 0;
    /// Blurs the shape's edge outwards over that width: a shadow or a glow.
    float softness = 0;
    /// Shades from `color` at the top to this at the bottom.
    std::optional<Color> bottom_color;

    Fill fill_mode = Fill::from_left;
    float fill() const { return fill_; }
    /// Clamped to 0..1; NaN is 0.
    void set_fill(float amount) { fill_ = clamp01(amount); }

    void paint(Painter& painter, const Area& area) const override;
    /// Nothing behind its rectangle shows through.
    bool opaque() const;

private:
    Area filled_part(const Area& area) const;
    bool radial() const { return fill_mode == Fill::clockwise; }
    void paint_shape(Painter& painter, const Area& area) const;
    /// Shows the filled part of `source`, which spans `area`.
    void paint_picture(Painter& painter, const Area& area, const TexturePtr& texture, const Area& source) const;
    void paint_sector(Painter& painter, const Area& area, const TexturePtr& texture, const Area& source) const;
    Color color_at(const Area& area, float y) const;
    float fill_ = 1;
};

/// A line through points in its rectangle's own space.
class WidgetLine : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 2;

    /// Sets the points from pixels.
    void set_screen_points(const std::vector<Vec2>& pixels);
    void paint(Painter& painter, const Area& area) const override;
};

}  // namespace brinehold
