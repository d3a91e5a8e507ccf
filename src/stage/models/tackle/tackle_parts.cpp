/*
 * Keeps the pieces shared by the tackle builders, and shapes the hands and fish-holding tools out
 * of simple solids. The mesh functions pass a name and a modelling callback to `tackle_mesh`,
 * which makes a mesh once and hands it out again. `add_tackle_part` uses the same cache and gives
 * a part two material slots, the first of which `add_paint_group` can put under a prop's colours.
 */
#include <map>

#include "stage/models/tackle/tackle_models.h"

namespace brinehold {

using namespace tackle_colors;

const MaterialPtr& fittings_material() {
    static const MaterialPtr material = lit_material(Color::white, 0.45f);
    return material;
}

MeshPtr tackle_mesh(const std::string& name, std::function<void(MeshBuilder&)> model) {
    static std::map<std::string, MeshPtr> meshes;
    // The name alone is the key: a second call with the same name gets the first mesh, and its own
    // `model` is dropped unused. Two different shapes must therefore never share a name.
    MeshPtr& mesh = meshes[name];
    if (!mesh) mesh = make_mesh(std::move(model));
    return mesh;
}

void add_paint_group(fishing_prop& prop, material_type finish, Refs<MeshRenderer> renderers) {
    // Groups are appended, so the order of calls decides which of a tier's colours a group takes.
    prop_material_group& group = prop.material_groups.emplace_back();
    group.material_type = finish;
    group.mesh_renderers = std::move(renderers);
}

MeshRenderer& add_tackle_part(Object& parent, const std::string& name, std::function<void(MeshBuilder&)> model,
                              Vec3 position) {
    return parent.add_child(name, position)
        .add<MeshRenderer>(tackle_mesh(name, std::move(model)), std::vector{fittings_material(), fittings_material()});
}

MeshPtr gripper_mesh() {
    return tackle_mesh("gripper", [](MeshBuilder& m) {
        m.color(steel).mirrored([&] {
            m.tube(spline({{0.002f, -0.008f, 0}, {0.017f, 0.006f, 0}, {0.016f, 0.03f, 0}, {0.005f, 0.05f, 0}}, 3),
                   0.0035f);
        });
        m.cylinder({0, 0.045f, 0}, {0, 0.14f, 0}, 0.008f);
        m.color(0xf28c28).bevelled_box({0, 0.135f, 0}, {0.07f, 0.012f, 0.018f}, 0.003f);
        m.color(rubber).lathe({{0, 0.145f}, {0.014f, 0.147f}, {0.017f, 0.2f}, {0.014f, 0.26f}, {0, 0.265f}});
        m.color(0xf28c28).cylinder({0, 0.26f, 0}, {0, 1.6f, 0}, 0.003f, 5);
    });
}

MeshPtr gaff_mesh() {
    return tackle_mesh("gaff", [](MeshBuilder& m) {
        const Path hook{{0, 0.3f, 0}, {0, 0.02f, 0}, {0, -0.07f, -0.04f}, {0, -0.06f, -0.12f}, {0, 0.05f, -0.15f}};
        // The radius shrinks with the square of the distance along the hook: 0.0126 at the start,
        // 0.0096 halfway and 0.0006 at the point, so it never reaches zero.
        m.color(steel).tube(
            spline(hook, 4), [](float along) { return 0.012f * (1.05f - along * along); }, 6);
        m.color(0xd9ab3c).cylinder({0, 0.26f, 0}, {0, 6, 0}, 0.02f);
        for (float y : {0.25f, 0.9f, 1.6f}) m.color(rubber).cylinder({0, y, 0}, {0, y + 0.22f, 0}, 0.025f);
    });
}

MeshPtr rod_hand_mesh() {
    return tackle_mesh("rod hand", [](MeshBuilder& m) {
        m.color(glove).ellipsoid({-0.026f, 0, -0.012f}, {0.022f, 0.05f, 0.036f});
        // The fingers sit at y = 0.033, 0.011, -0.011 and -0.033, evenly about the grip's origin.
        // A sphere of the tube's own radius rounds off each tip.
        for (int finger = 0; finger < 4; ++finger) {
            const float y = 0.033f - 0.022f * float(finger);
            const Path curl{{-0.03f, y, 0.008f}, {-0.012f, y, 0.028f}, {0.014f, y, 0.025f}, {0.026f, y, 0.002f}};
            m.tube(spline(curl, 2), 0.0105f, 6).sphere(curl.back(), 0.0105f, 6);
        }
        const Path thumb{{-0.022f, 0.005f, -0.028f}, {-0.004f, 0.04f, -0.029f}, {0.003f, 0.072f, -0.024f}};
        m.tube(spline(thumb, 2), 0.0115f, 6).sphere(thumb.back(), 0.0115f, 6);
    });
}

MeshPtr crank_hand_mesh() {
    return tackle_mesh("crank hand", [](MeshBuilder& m) {
        m.color(glove).ellipsoid({0.05f, -0.006f, -0.012f}, {0.022f, 0.04f, 0.04f});
        for (int finger = 0; finger < 4; ++finger) {
            // Each finger down stops 0.007 further out than the one above, from 0.006 to 0.027.
            const float y = 0.018f - 0.018f * float(finger), reach = 0.006f + 0.007f * float(finger);
            const Path curl{{0.052f, y, 0.012f}, {0.04f, y, 0.04f}, {reach + 0.006f, y, 0.038f}, {reach, y, 0.018f}};
            m.tube(spline(curl, 2), 0.0095f, 6).sphere(curl.back(), 0.0095f, 6);
        }
        const Path thumb{{0.046f, 0.008f, -0.034f}, {0.024f, 0.02f, -0.03f}, {0.004f, 0.014f, -0.014f}};
        m.tube(spline(thumb, 2), 0.0105f, 6).sphere(thumb.back(), 0.0105f, 6);
    });
}

MeshPtr forearm_mesh() {
    return tackle_mesh("forearm", [](MeshBuilder& m) {
        m.color(glove).sphere(Vec3{0}, 0.025f, 8).cone(Vec3{0}, {0, 0, 0.07f}, 0.024f, 0.03f);
        // The cuff spans 0.06 to 0.085 and is wider than both neighbours there, so it covers the
        // glove's end at 0.07 and the sleeve's start at 0.08.
        m.color(rubber).cylinder({0, 0, 0.06f}, {0, 0, 0.085f}, 0.036f, 10);
        m.color(sleeve).cone({0, 0, 0.08f}, {0, 0, 1.1f}, 0.04f, 0.075f, 10);
    });
}

}  // namespace brinehold
