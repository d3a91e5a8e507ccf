#include "stage/models/fish/fish_model.h"

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "game/fishing/fish.h"

namespace brinehold {
namespace {

/// 36 inches.
constexpr float body_length = 0.9144f;

void model_fish(MeshBuilder& m) {
    std::vector<Path> rings;
    for (Vec2 station : {Vec2{0, 0.008f}, {0.07f, 0.06f}, {0.2f, 0.105f}, {0.36f, 0.115f}, {0.56f, 0.08f}, {0.78f, 0.022f}})
        rings.push_back(ellipse({0, 0, -station.x}, {station.y * 0.5f, station.y}, 10));
    m.paint([](Vec3 at, Vec3) { return lerp(Color::hex(0xe8eef0), Color::hex(0x2f6f8f), at.y / 0.08f + 0.3f); });
    m.loft(rings);
    m.color(0x2f6f8f);
    m.extrude_x({{-0.76f, 0.02f}, {-body_length, 0.13f}, {-0.85f, 0}, {-body_length, -0.13f}, {-0.76f, -0.02f}}, -0.004f, 0.004f);
    m.extrude_x({{-0.26f, 0.1f}, {-0.34f, 0.19f}, {-0.52f, 0.08f}}, -0.004f, 0.004f);
    m.color(0x101418).mirrored([&] { m.sphere({0.026f, 0.018f, -0.075f}, 0.012f, 6); });
}

Object& add_hold_point(Object& model, Vec3 position, Vec3 towards_hand) {
    Object& point = model.add_child("hold", position);
    point.set_local_rotation(look_rotation(axis::right, towards_hand));
    return point;
}

}  // namespace

fish& build_fish_model(Object& parent, const std::string& id, const metadata& /*species*/) {
    static const MeshPtr mesh = make_mesh(model_fish);
    Object& root = parent.add_child(id);
    root.layer = root.scene().layer(fish_layer);
    root.hide();

    auto& model = root.add<fish>();
    auto& renderer = root.add<MeshRenderer>(mesh, lit_material(Color::white, 0.6f));
    renderer.sway.amplitude = 0.07f;
    model.mesh_renderer = renderer;
    model.anim = root.add<Animator>();
    model.anim->state("swim", 2.4f).pose([&renderer](float beat) { renderer.sway.phase = beat; }).loop();
    model.center_bone = root.add_child("centre", {0, 0, -body_length / 2});
    model.gripper_hook_point = model.gaff_hook_point = add_hold_point(root, {0, 0, -0.005f}, axis::forward);
    model.gaff_side_hook_point = add_hold_point(root, {0, 0.1f, -body_length / 2}, axis::up);
    return model;
}

}  // namespace brinehold
