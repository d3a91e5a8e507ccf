/*
 * Shared helpers that put shore models, structures and night lights into the scene. add_structure
 * combines the others: it places the model, then adds the solids, rotor, turning light and lamps
 * that the model has, as parts of one object that share its position and heading. Night lights all
 * go through add_after_dark, which leaves the switching to a lighthouse component.
 */
#include "stage/world/scenery.h"

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/boat/lighthouse.h"
#include "stage/models/shore/parts.h"

namespace brinehold {

namespace {

class Spin : public Component {
public:
    Spin(Vec3 around, float degrees_per_second) : around_(around), rate_(degrees_per_second) {}
    // Scaling by the frame time keeps the speed the same at any frame rate.
    void on_update() override { object().rotate(around_, rate_ * frame_time()); }

private:
    Vec3 around_;
    float rate_;
};

/// A child that is shown only at night and under cloud.
Object& add_after_dark(Object& parent, Vec3 place = Vec3{0}) {
    Object& housing = parent.add_child("lights", place);
    Object& lit = housing.add_child("lit");
    // The component sits on the housing and not on the child it is given, so its own object stays
    // on while the lights are off.
    housing.add<lighthouse>().anim = lit;
    return lit;
}

void add_turning_light(Object& tower, Vec3 lamp) {
    Object& light = add_after_dark(tower, lamp);
    // At 36 degrees a second a turn takes ten seconds. With two beams back to back, one sweeps
    // past every five.
    light.add<Spin>(axis::up, 36);
    light.add<LensFlare>(Color::hex(0xfff1cf), 16, 0);
    for (const float heading : {0.0f, 180.0f}) {
        Object& beam = light.add_child("beam");
        beam.set_local_euler({0, heading, 0});
        beam.add<LightBeam>(420, 9);
    }
}

}  // namespace

MeshRenderer& add_shore_model(Object& parent, std::string name, MeshPtr mesh, float draw_distance) {
    auto& renderer = parent.add_child(std::move(name)).add<MeshRenderer>(std::move(mesh), shore::materials());
    renderer.draw_distance = draw_distance;
    return renderer;
}

void add_structure(Object& parent, const Structure& structure, float height) {
    constexpr float solid_height = 16;
    const StructureModel model = structure_model(structure.model);
    const auto mesh_of = [&](StructureModel::Build build) {
        // The colour is copied into the builder, so each structure has a mesh of its own in its
        // own colour.
        return make_mesh([build, color = structure.color](MeshBuilder& m) { build(m, color); });
    };
    Object& object = add_shore_model(parent, "structure", mesh_of(model.build)).object();
    object.set_local_position(on_chart(structure.at, height));
    object.set_local_euler({0, shore::facing_south + structure.heading, 0});

    // The boxes are centred on the structure's foot, so of their 16 m, 8 stand above it and 8
    // reach below.
    for (const Area& solid : model.solids)
        object.add<Collider>(BoxShape{on_chart(solid.size(), solid_height)}, Solidity::solid, on_chart(solid.centre()));
    if (model.rotor) {
        Object& rotor = add_shore_model(object, "rotor", mesh_of(model.rotor->build)).object();
        rotor.set_local_position(model.rotor->hub);
        rotor.add<Spin>(axis::forward, model.rotor->degrees_per_second);
    }
    if (model.beacon) add_turning_light(object, *model.beacon);
    if (!model.lamps.empty()) add_night_lamps(object, model.lamps, 4);
}

void add_night_lamps(Object& parent, const std::vector<Vec3>& places, float glare, float reach, Color color) {
    // All the lamps share one switched parent, so they go on and off together. Their places are
    // relative to the object passed in.
    Object& lamps = add_after_dark(parent);
    for (const Vec3 place : places) lamps.add_child("lamp", place).add<LensFlare>(color, glare, reach);
}

}  // namespace brinehold
