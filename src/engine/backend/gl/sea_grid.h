#pragma once

#include <vector>

#include "engine/backend/gl/view.h"

namespace brinehold::gl {

/// The sea's triangles: rings round the camera that widen with distance, so that each looks about as large as the next.
class SeaGrid {
public:
    /// Draws the parts that are in view, as (x, z) from the eye. `wave_height` is the most that they may rise or fall.
    void draw(const View& view, float wave_height);
    /// The gap between rings as a share of their radius.
    static float coarseness(const View& view);

private:
    struct Patch {
        Bounds box;
        std::size_t first_index, index_count;
    };

    void build(float coarseness);

    VertexArray array_;
    std::vector<Patch> patches_;
    float built_coarseness_ = 0;
};

}  // namespace brinehold::gl
