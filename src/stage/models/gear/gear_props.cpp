/*
 * Turns the gear models into scene objects: named props under a root, and floats that ride the
 * waves. Models towed from a rig get two props on one mesh, one to hang from the rope and one for
 * display, while the rest get one each. A float is a still parent with a moving model under it;
 * each late update puts the model on the surface above or below that parent. Mesh slot order has
 * to match the material order given here.
 */
#include "stage/models/gear/gear_props.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/waves.h"
#include "engine/scene/scene.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/zones/prop.h"
#include "stage/models/gear/gear_meshes.h"

namespace brinehold {

namespace {

using namespace gear_mesh;

/// Floats are hard to find, so these are larger than life, and beyond so many metres they grow with the distance.
constexpr float float_scale = 1.2f, true_size_within = 50, most_growth = 5;
// Floats keep growing up to 250 m and hold that size from there to this limit.
constexpr float float_draw_distance = 1500;

// Pairs a prop's name, by which it is looked up, with the function that draws it.
struct NamedModel {
    const char* name;
    void (*model)(MeshBuilder&);
};

/// Keeps its object on the surface below its parent, leaning with the waves.
class Bobbing : public Component {
public:
    // Needs a parent, a game manager and its rig camera, none of which is checked.
    void on_late_update() override {
        const Vec3 place = object().parent()->position();
        // The counter advances only while the float is far. A new float moves on its first far
        // frame, when the count is 1, and then at 5, 9 and so on.
        const float distance = glm::distance(place, GameManager::instance->rig_camera->root_cam->object().position());
        // There may be hundreds in the water. A far one moves less than a pixel in a frame, so it skips some.
        if (distance > watched_within && ++frames_far_ % frames_a_move != 1) return;

        const Waves& waves = scene().system<Waves>();
        const float height = waves.height(place);
        object().set_position({place.x, height, place.z});
        // At 30 m the scale is 1.2, at 100 m 2.4, and from 250 m on it stays at 6. In between,
        // growth in step with distance keeps the float's size on screen steady.
        object().set_local_scale(float_scale * std::clamp(distance / true_size_within, 1.0f, most_growth));
        // Compares the height here with points one unit to the right and ahead. Water 0.1 higher
        // on the right gives x = -0.1, so the float leans left, by twice the true slope.
        const Vec3 slope{height - waves.height(place + axis::right), 0, height - waves.height(place + axis::forward)};
        object().set_rotation(from_to_rotation(axis::up, axis::up + exaggeration * slope));
    }

private:
    static constexpr float exaggeration = 2, watched_within = 120;
    static constexpr unsigned frames_a_move = 4;

    unsigned frames_far_ = 0;
};

prop& add_prop(Object& root, const std::string& name, MeshPtr mesh) {
    Object& object = root.add_child(name);
    auto& model = object.add<prop>();
    // The first material is for slot 0, which takes the tier's colour, and the second for the
    // fixed slot.
    model.mesh_renderers = {
        object.add<MeshRenderer>(std::move(mesh), std::vector{lit_material(Color::white, 0.35f), plain_material()})};
    return model;
}

/// Hangs from a rig's rope, with a copy for the other arm.
void add_rig_prop(Object& root, const std::string& name, const MeshPtr& mesh) {
    prop& model = add_prop(root, name, mesh);
    model.independent = true;
    // The callback holds `root` by reference, so the root must outlive the prop; the name and mesh
    // are held by value. The twin shares the mesh, but has no `make_copy` of its own and is not
    // marked independent.
    model.make_copy = [&root, name, mesh]() -> prop& { return add_prop(root, name + " twin", mesh); };
}

void trap_float(MeshBuilder& m) {
    // The limits are two heights of the profile below, 0.22 and 0.4, so the white band covers
    // exactly one row of faces.
    m.paint_faces([](Vec3 at, Vec3) { return Color::hex(at.y > 0.22f && at.y < 0.4f ? white : buoy_orange); });
    m.lathe({{0, -0.3f}, {0.3f, -0.15f}, {0.38f, 0.22f}, {0.35f, 0.4f}, {0.2f, 0.66f}, {0, 0.72f}}, 8);
    m.color(dark_steel).tube({{0, 0.7f, 0}, {0, 1.6f, 0}}, 0.03f, 4);
    // The flag is a single sheet and would vanish from behind if it were not two-sided.
    m.color(buoy_orange).two_sided([&] { m.triangle({0, 1.6f, 0}, {0.55f, 1.42f, 0.1f}, {0, 1.24f, 0}); });
}

void line_float(MeshBuilder& m) {
    m.color(buoy_yellow).lathe({{0, -0.3f}, {0.32f, -0.2f}, {0.34f, 0.3f}, {0.1f, 0.5f}, {0, 0.5f}}, 8);
    m.color(dark_steel).tube({{0, 0.5f, 0}, {0, 2.3f, 0}}, 0.03f, 4);
    m.color(0xdfe6ea).lathe({{0, 2.2f}, {0.2f, 2.42f}, {0, 2.64f}}, 4);
    m.color(buoy_yellow).two_sided([&] {
        m.quad({0, 1.6f, 0}, {0, 2.1f, 0}, {0.65f, 2.08f, 0.1f}, {0.65f, 1.6f, 0.1f});
    });
    m.color(buoy_orange).sphere({-0.75f, 0.08f, 0.2f}, 0.26f, 7);
}

Object& build_float(Object& parent, const MeshPtr& mesh) {
    // Reflective paint, so that gear can be found after dark.
    static const MaterialPtr paint = emissive_material(Color::white, true);
    // This object marks the place and holds the prop. The model is separate so that it can bob,
    // lean and grow without moving the place itself.
    Object& object = parent.add_child("float");
    object.add<prop>();
    MeshRenderer& model = add_model(object, "model", mesh, paint);
    model.draw_distance = float_draw_distance;
    model.object().layer = object.scene().layer(float_layer);
    // Must go on the model, since it reads its place from the parent and writes to its own object.
    model.object().add<Bobbing>();
    return object;
}

}  // namespace

void build_gear_props(Object& root) {
    // The mesh is built once and shared by the rig's prop and the display one.
    for (const auto& [name, model] : {NamedModel{"net", net}, {"dredge", dredge}, {"paravene", paravene}}) {
        const MeshPtr mesh = make_mesh(model);
        add_rig_prop(root, name, mesh);
        add_prop(root, std::string(name) + "_display", mesh);
    }
    for (const auto& [name, model] : {NamedModel{"crab_pot", crab_pot},
                                      {"lobster_pot", lobster_pot},
                                      {"prawn_pot", prawn_pot},
                                      {"king_crab_pot", king_crab_pot},
                                      {"long_line", long_line},
                                      {"gill_net", gill_net},
                                      {"engine", engine},
                                      {"outboard", outboard},
                                      {"thruster", thruster},
                                      {"turbo_trawler", turbo_trawler},
                                      {"insurance", insurance},
                                      {"tow_service", tow_service},
                                      {"scanner", scanner},
                                      {"sonar", sonar},
                                      {"gps", gps},
                                      {"auto_pilot", auto_pilot}})
        add_prop(root, name, make_mesh(model));
}

Object& build_trap_float(Object& parent) {
    // Built on the first call and shared by every later float of this kind.
    static const MeshPtr mesh = make_mesh(trap_float);
    return build_float(parent, mesh);
}

Object& build_line_float(Object& parent) {
    static const MeshPtr mesh = make_mesh(line_float);
    return build_float(parent, mesh);
}

}  // namespace brinehold
