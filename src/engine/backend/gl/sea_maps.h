#pragma once

#include "engine/backend/gl/view.h"

// Two pictures of the sea from above, round the camera, that the sea's shader reads.
namespace brinehold::gl {

/// What hulls do to the water: foam in red, shade in green, and in blue the paleness of churned water.
class WakeMap {
public:
    WakeMap();
    /// Leaves its own surface bound.
    void draw(const View& view);
    const Picture& picture() const { return target_.color(); }
    /// uv = (x, z) * z + xy.
    Vec4 mapping() const { return mapping_; }

private:
    Shader shader_;
    Target target_;
    VertexArray triangles_;
    Vec4 mapping_{0};
};

/// How shallow the water is, in red: 1 at the shore. It wraps round, so that only a new edge is ever sounded.
class ShoalMap {
public:
    void update(const View& view);
    const Picture& picture() const { return picture_; }
    /// uv = (x, z) * z + xy. In w, the metres from the eye that it covers.
    Vec4 mapping() const { return mapping_; }

private:
    Picture picture_;
    Bitmap soundings_;
    Ref<Component> sounded_sea_;
    /// The first cell that it covers.
    Size corner_{0};
    Vec4 mapping_{0};
};

}  // namespace brinehold::gl
