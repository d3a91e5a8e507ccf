/*
 * Keeps the lists of live drawables and, from them, picks the screen's camera, steers the camera
 * brains and tells mesh renderers when they come into or leave view. Drawables enter and leave
 * their list as they are enabled and disabled, and each remembers its place there. Those lists
 * hold plain pointers, so a drawable must leave before it dies.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"

namespace brinehold {

Drawable::~Drawable() { Drawable::on_disable(); }

void Drawable::on_enable() {
    if (!graphics_) scene().system<Graphics>().add(*this);
}

void Drawable::on_disable() {
    if (graphics_) graphics_->remove(*this);
}

float Lighting::darkness() const {
    constexpr float dusk = 0.5f, night = 0.36f;
    // The edges run downwards: a mean of 0.5 or more gives 0, and 0.36 or less gives 1.
    return smooth_step(dusk, night, (ambient.r + ambient.g + ambient.b) / 3);
}

void Graphics::add(Drawable& drawable) {
    auto& list = drawables_[std::size_t(drawable.kind_)];
    drawable.graphics_ = this;
    drawable.place_ = list.size();
    list.push_back(&drawable);
}

void Graphics::remove(Drawable& drawable) {
    auto& list = drawables_[std::size_t(drawable.kind_)];
    // The last drawable fills the gap, which makes removal quick but does not keep the order:
    // taking A from A, B, C leaves C, B. Its stored place must follow, or its own removal would
    // hit the wrong entry.
    list[drawable.place_] = list.back();
    list.back()->place_ = drawable.place_;
    list.pop_back();
    drawable.graphics_ = nullptr;
}

Camera* Graphics::screen_camera() const {
    Camera* front = nullptr;
    // On equal depth the first in the list stays, and removals can reorder that list.
    for (Camera* camera : all<Camera>())
        if (!camera->target && (!front || camera->depth > front->depth)) front = camera;
    return front;
}

void Graphics::update_cameras() {
    for (const Ref<CameraBrain>& brain : brains_) {
        VirtualCamera* winner = nullptr;
        // On equal priority the shot that became live last wins. The winner stays null if the
        // brain's channel has no shot.
        for (const Ref<VirtualCamera>& shot : virtual_cameras_)
            if (shot->channel == brain->channel && (!winner || shot->priority >= winner->priority)) winner = shot.get();
        guarded("camera", [&] { brain->direct(winner, scene_.unscaled_frame_time()); });
    }
}

void Graphics::update_visibility() {
    std::vector<std::pair<const Camera*, Frustum>> views;
    // Cameras that draw into a texture count as well. With no live camera, nothing is in view.
    for (const Camera* camera : all<Camera>()) views.emplace_back(camera, camera->frustum());
    const auto in_view = [&](const MeshRenderer& renderer) {
        return std::any_of(views.begin(), views.end(), [&](const auto& view) {
            const int layer = renderer.object().layer;
            if (!view.first->sees_layer(layer)) return false;
            const Bounds box = renderer.bounds();
            return view.first->reaches(box, layer) && view.second.touches(box);
        });
    };
    // The events come afterwards, as their handlers may show and hide things.
    std::vector<std::pair<Ref<MeshRenderer>, bool>> changes;
    for (const Ref<MeshRenderer>& renderer : watched_)
        if (const bool visible = in_view(*renderer); visible != renderer->visible())
            changes.emplace_back(renderer, visible);
    // An earlier handler may have destroyed or disabled a renderer further down the list, so each
    // is checked again.
    for (const auto& [renderer, visible] : changes)
        if (renderer && renderer->live()) renderer->set_visible(visible);
}

}  // namespace brinehold
