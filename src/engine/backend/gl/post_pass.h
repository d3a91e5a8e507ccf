#pragma once

#include "engine/backend/gl/view.h"

namespace brinehold::gl {

/// Takes the world's picture to the screen through the camera's effects, enlarging it if it was drawn smaller.
class PostPass {
public:
    PostPass();
    void draw(const View& view, const Target& world, Surface screen);

private:
    void gather_bloom(const Target& world, const Bloom& bloom);
    void gather_occlusion(const View& view, const Target& world, const AmbientOcclusion& occlusion);
    void smooth_edges(const Target& world);
    void blur(const Target& picture, Target& spare, float pixels);

    Shader bright_, blur_, occlusion_, edges_, finish_;
    Target bloom_, bloom_spare_, shade_, shade_spare_, smoothed_;
};

}  // namespace brinehold::gl
