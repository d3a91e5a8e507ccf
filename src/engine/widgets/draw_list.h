#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/texture.h"

namespace brinehold {

/// The widgets of one frame as triangles, back to front. Each pixel is the texture times the colour, blended by its
/// straight alpha.
struct DrawList {
    struct Vertex {
        /// Pixels, origin bottom left.
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        TexturePtr texture;
        /// Pixels outside it are not drawn.
        Area clip;
        std::size_t first_vertex = 0, vertex_count = 0;
    };

    /// Three for each triangle, in either winding.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// An opaque widget fills the screen, so the world behind it need not be drawn.
    bool covers_screen = false;
};

/// What the scene's canvas shows now. Valid until the next call.
const DrawList& paint_widgets(class Scene& scene);

}  // namespace brinehold
