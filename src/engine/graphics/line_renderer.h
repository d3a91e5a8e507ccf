#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"

namespace brinehold {

/// A strip through some points that always faces the camera. However thin, it stays visible as a faint hairline.
class LineRenderer : public Drawable {
public:
    static constexpr Kind kind = Kind::line;

    explicit LineRenderer(float width = 0.02f, Color tint = Color::white, std::size_t point_count = 0)
        : Drawable(kind), points(point_count, Vec3{0}), start_width(width), end_width(width), color(tint) {}

    std::vector<Vec3> points;
    /// Otherwise the points are relative to the object.
    bool world_space = true;
    /// Metres.
    float start_width, end_width;
    Color color;
    /// Dims with the daylight, like a rope; otherwise it keeps its colour, like a mark on a chart.
    bool lit = true;

    /// Lengthens the line if it has no such point yet.
    void set_point(std::size_t index, Vec3 point) {
        if (index >= points.size()) points.resize(index + 1, point);
        points[index] = point;
    }
};

}  // namespace brinehold
