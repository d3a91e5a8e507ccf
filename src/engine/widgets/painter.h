#pragma once

#include "engine/widgets/atlas.h"
#include "engine/widgets/canvas.h"

namespace brinehold {

/// Turns one rectangle's graphics into triangles. Points are in the rectangle's own space.
class Painter {
public:
    struct Corner {
        Vec2 point, uv;
        Color color;
    };

    Painter(DrawList& list, Atlas& atlas, const Canvas::Item& item, float pixels_per_unit)
        : list_(list), atlas_(atlas), item_(item), pixels_per_unit_(pixels_per_unit) {}

    Atlas& atlas() const { return atlas_; }
    /// Of the canvas, not of the rectangle: a widget that swells or shrinks keeps its glyphs.
    float pixels_per_unit() const { return pixels_per_unit_; }

    /// The nearest point that lies on the pixel grid, unless the rectangle is turned.
    Vec2 snapped(Vec2 point) const;
    void triangle(const TexturePtr& texture, const Corner& a, const Corner& b, const Corner& c);
    void quad(const TexturePtr& texture, const Area& area, const Area& uv, Color bottom, Color top);
    void plain_quad(const Area& area, Color bottom, Color top);

private:
    DrawList& list_;
    Atlas& atlas_;
    const Canvas::Item& item_;
    float pixels_per_unit_;
};

}  // namespace brinehold
