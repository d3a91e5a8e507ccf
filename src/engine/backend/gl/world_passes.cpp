#include "engine/backend/gl/world_passes.h"

#include "engine/backend/gl/effects.h"

namespace brinehold::gl {

void WorldPasses::draw_camera(const Graphics& graphics, const Camera& camera, Surface screen, float scale) {
    const View view(graphics, camera, world_size(screen, scale));
    world.fit(view.size, Target::Depth::readable);
    if (camera.allow_msaa) {
        draw_view(view, multisampled.fit(view.size, Target::Depth::multisampled).surface());
        multisampled.copy_into(world, enabled_effect<AmbientOcclusion>(camera) != nullptr);
    } else {
        draw_view(view, world.surface());
    }
    post.draw(view, world, screen);
}

/// The sea comes after what is solid, so that it shows a little of what lies under it, and the sky fills the rest.
void WorldPasses::draw_view(const View& view, Surface surface) {
    frame_uniforms.load(view);
    if (view.ocean) sea.prepare(view);
    surface.clear(view.background());
    meshes.collect(view);
    meshes.draw_solid(view);
    if (view.ocean) sea.draw(view);
    if (view.sky && !view.underwater) sky.draw(view);
    meshes.draw_see_through(view);
    draw_effects(view, meshes);
}

}  // namespace brinehold::gl
