#pragma once

#include "engine/backend/gl/sea_grid.h"
#include "engine/backend/gl/sea_maps.h"

namespace brinehold::gl {

/// Draws the ocean: the swell in its triangles, and all that is finer in the fragment shader.
class SeaPass {
public:
    SeaPass();
    /// Before the view's own surface is bound.
    void prepare(const View& view);
    void draw(const View& view);

private:
    Shader shader_;
    SeaGrid grid_;
    WakeMap wakes_;
    ShoalMap shoals_;
    Picture ripples_;
};

}  // namespace brinehold::gl
