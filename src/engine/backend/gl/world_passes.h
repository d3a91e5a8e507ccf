#pragma once

#include "engine/backend/gl/mesh_pass.h"
#include "engine/backend/gl/post_pass.h"
#include "engine/backend/gl/sea_pass.h"
#include "engine/backend/gl/sky_pass.h"

namespace brinehold::gl {

/// The size at which the world is drawn, before it is enlarged to fill the screen.
inline Size world_size(Surface screen, float scale) { return glm::max(Size{Vec2{screen.size} * scale}, 1); }

/// Everything that draws what a camera sees.
struct WorldPasses {
    explicit WorldPasses(Store& store) : meshes(store) {}

    /// With the camera's effects.
    void draw_camera(const Graphics& graphics, const Camera& camera, Surface screen, float scale);
    /// Without them.
    void draw_view(const View& view, Surface surface);

    FrameUniforms frame_uniforms;
    Target world, multisampled;
    MeshPass meshes;
    SeaPass sea;
    SkyPass sky;
    PostPass post;
};

}  // namespace brinehold::gl
