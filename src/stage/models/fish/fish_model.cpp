#include "stage/models/fish/fish_model.h"

#include "engine/base/parallel.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "game/fishing/fish.h"
#include "stage/models/fish/fish_mesh.h"
#include "stage/models/fish/fish_skin.h"

namespace brinehold {
namespace {

/// 36 inches, bill and tail included.
constexpr float model_length = 0.9144f;
/// Degrees that a swimming flatfish lies over: short of level, so that its eyed side still shows from abeam.
constexpr float flatfish_list = 55;

constexpr int skin_width = 768, skin_height = 256;

/// It is first needed at the strike, which is no moment to stutter.
Bitmap paint_skin(const FishLook& look) {
    Bitmap skin(skin_width, skin_height);
    in_parallel(skin_height, [&](int y) {
        for (int x = 0; x < skin_width; ++x)
            skin.set(x, y, skin_color(look, (Vec2{x, y} + 0.5f) / Vec2{skin_width, skin_height}));
    });
    return skin;
}

std::vector<MaterialPtr> make_materials(const FishLook& look) {
    static const TexturePtr rays = make_texture(32, 4, fin_ray_color);
    rays->repeats = true;

    std::vector<MaterialPtr> materials(3);
    const MaterialPtr& skin = materials[fish_slot::skin] = lit_material(Color::white, look.shark ? 0.4f : 0.62f);
    skin->texture = std::make_shared<Texture>(skin_width, skin_height, [look] { return paint_skin(look); });
    skin->blend = Blend::cutout;
    skin->metal = look.shark ? 0 : 0.35f;
    materials[fish_slot::fins] = lit_material(Color::white, 0.3f);
    materials[fish_slot::fins]->texture = rays;
    materials[fish_slot::plain] = lit_material(Color::white, 0.4f);
    return materials;
}

/// The fish hangs from it with its left flank to the viewer, turned to show its back if that is its best side.
Object& add_hold_point(Object& body, const FishLook& look, Vec3 position, Vec3 towards_hand) {
    Object& point = body.add_child("hold", position);
    point.set_local_rotation(angle_axis(-look.seen_from_above.value_or(0), axis::forward) *
                             look_rotation(axis::right, towards_hand));
    return point;
}

}  // namespace

fish& build_fish_model(Object& parent, const std::string& id, const FishLook& look) {
    Object& root = parent.add_child(id);
    root.layer = root.scene().layer(fish_layer);
    root.hide();
    Object& body = root.add_child("body");
    body.layer = root.layer;
    if (look.flatfish) body.set_local_euler({0, 0, -flatfish_list});

    const float unit = model_length / look.whole_length();
    const MeshPtr mesh =
        make_mesh([look, unit](MeshBuilder& m) { m.at(Vec3{0}, Vec3{0}, Vec3{unit}, [&] { model_fish(m, look); }); });
    auto& renderer = body.add<MeshRenderer>(mesh, make_materials(look));
    renderer.sway.amplitude = 0.05f;

    auto& model = root.add<fish>();
    model.mesh_renderer = renderer;
    model.anim = root.add<Animator>();
    model.anim->state("swim", 1.6f).pose([&renderer](float beat) { renderer.sway.phase = beat; }).loop();
    const float middle_x = look.whole_length() / 2 - look.bill.value_or(0);
    model.center_bone = root.add_child("centre", {0, 0, -middle_x * unit});
    model.gripper_hook_point = model.gaff_hook_point = add_hold_point(body, look, {0, 0, -unit}, axis::forward);
    model.gaff_side_hook_point =
        add_hold_point(body, look, Vec3{0, look.girth(middle_x).y_at(0.8f), -middle_x} * unit, axis::up);
    return model;
}

}  // namespace brinehold
