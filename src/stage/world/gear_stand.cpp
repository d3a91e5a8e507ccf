/*
 * Builds a small set, kept on a layer of its own, in which a camera renders the shown prop to a
 * texture. `build_gear_stand` moves the props into the set, separates the two cameras by layer
 * mask, and hands props and plinth to `GearStandCamera`. On each late update that component
 * measures the visible model, then fits the plinth and the camera to it.
 */
#include "stage/world/gear_stand.h"

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"

namespace brinehold {
namespace {

constexpr const char* stand_layer = "gear_stand";

/// Circles the shown prop at the distance at which it fills the picture.
class GearStandCamera : public Component {
public:
    Ref<Object> props, plinth;

    // Gives the same opening view whenever the stand is enabled.
    void on_enable() override { heading_ = 200; }

    void on_late_update() override {
        heading_ += degrees_a_second * frame_time();
        const std::optional<Bounds> model = take_in_model();
        if (!model) return;
        // Radius of a sphere about the box, so the model stays in the picture from whichever side
        // it is seen.
        const float radius = glm::length(model->extents());
        plinth->set_position({model->centre().x, model->min.y, model->centre().z});
        plinth->set_local_scale(radius);
        object().set_euler({20, heading_, 0});
        // Half of the 32 degree view is 16, and a sphere just fits at radius / sin 16, about 3.6
        // radii. The 3.9 leaves a margin.
        object().set_position(model->centre() - object().forward() * radius * 3.9f);
    }

private:
    static constexpr float degrees_a_second = 24;

    /// Puts what is shown on the camera's layer, and gives its bounds.
    std::optional<Bounds> take_in_model() const {
        // Stays empty when there is no mesh, and the caller then leaves plinth and camera where
        // they are.
        std::optional<Bounds> whole;
        for (MeshRenderer* part : props->find_all<MeshRenderer>()) {
            // Repeated on each update, so parts added since the last one also come into the
            // camera's view.
            part->object().layer = object().layer;
            const Bounds box = part->bounds();
            if (!whole) whole = box;
            whole->include(box.min);
            whole->include(box.max);
        }
        return whole;
    }

    float heading_ = 0;
};

void model_plinth(MeshBuilder& m) {
    // Modelled for a radius of 1, as the camera scales it by the prop's. The top lies slightly
    // below 0 so that it does not coincide with the prop's base.
    m.color(0x2b5876).lathe({{0, -0.14f}, {0.95f, -0.14f}, {0.95f, -0.04f}, {0.9f, -0.005f}, {0, -0.005f}}, 32);
    m.color(0xf7bf4f).torus({0, -0.04f, 0}, axis::up, 0.95f, 0.014f, 32, 4);
}

}  // namespace

TexturePtr build_gear_stand(Stage& stage) {
    auto& game = stage.single<GameManager>();
    Object& set = *game.prop_scene;
    game.props->attach_to(set);
    set.layer = stage.scene().layer(stand_layer);
    set.hide();
    const std::uint32_t mask = stage.scene().layer_mask({stand_layer});
    // Takes the stand's layer out of the world camera's mask and leaves the other layers as they
    // were.
    if (const Ref<Camera> world_view = stage.single<rig_camera>().root_cam) world_view->culling_mask &= ~mask;

    Object& eye = set.add_child("camera");
    auto& camera = eye.add<Camera>();
    camera.target = render_texture(512, 512);
    camera.culling_mask = mask;
    camera.background = Color::hex(0x143a54);
    camera.lens = {.field_of_view = 32, .near_clip = 0.05f, .far_clip = 200};

    Object& lamp = eye.add_child("lamp");
    lamp.set_local_euler({25, 30, 0});
    lamp.add<Light>(Light::Type::directional, Color::hex(0xfff4e0));

    auto& orbit = eye.add<GearStandCamera>();
    orbit.props = game.props;
    orbit.plinth = add_model(set, "plinth", make_mesh(model_plinth)).object();
    return camera.target;
}

}  // namespace brinehold
