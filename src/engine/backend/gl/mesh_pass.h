#pragma once

#include "engine/backend/gl/store.h"
#include "engine/backend/gl/view.h"
#include "engine/graphics/material.h"

namespace brinehold::gl {

/// The same for materials that the driver draws with the same compiled code.
unsigned kind_of(const Material& material);

/// Draws the mesh renderers, and any loose triangles, with their materials.
class MeshPass {
public:
    explicit MeshPass(Store& store);

    /// Finds what is in view, for the two draws below.
    void collect(const View& view);
    /// Near to far, and then the water masks.
    void draw_solid(const View& view);
    void draw_see_through(const View& view);
    /// Three vertices for each triangle, in the world.
    void draw_loose(const View& view, const std::vector<Vertex>& triangles, const Material& material);

private:
    /// Where a draw stands in the world.
    struct Placing {
        Mat4 matrix{1};
        Bounds box;
        /// Metres at which it has faded into the haze, or 0.
        float reach = 0;
        /// Below this height it fades into the deep.
        float water_level = -1e6f;
    };
    struct Item {
        const LoadedMesh* mesh;
        std::size_t slot;
        const Material* material;
        Placing placing;
        float distance;
    };

    void add(const View& view, MeshRenderer& renderer);
    void draw(const View& view, const Item& item);
    void apply(const View& view, const Material& material, const Placing& placing);
    void apply_decals(Program& program, const Material& material);

    Store& store_;
    Shader shader_;
    std::vector<Item> solid_, see_through_;
    VertexArray loose_;
};

}  // namespace brinehold::gl
