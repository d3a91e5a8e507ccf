#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/boat/rig_camera.h"
#include "game/boat/water_interface.h"
#include "game/core/game_manager.h"
#include "game/zones/pin.h"
#include "stage/areas.h"
#include "stage/models/chest.h"
#include "stage/world/culling.h"
#include "stage/world/harbour_plan.h"
#include "stage/world/harbours.h"
#include "stage/world/pins.h"

namespace brinehold {

namespace {

void build_water(Stage& stage) {
    constexpr float span = 200'000, depth = 10;
    auto& game = stage.single<GameManager>();
    game.water_interface = stage.single<WaterInterface>();
    Object& water = stage.scene().add_object("water_collider");
    water.layer = stage.scene().layer("water");
    water.add<Collider>(BoxShape{{span, depth, span}}, Solidity::trigger, Vec3{0, -depth / 2, 0});
    game.water_collider = water;
}

/// The chest that turns up adrift off a marina.
void build_drifting_chest(GameManager& game) {
    Object& chest = game.pins->add_child("chest");
    Object& model = chest.add_child("model");
    const std::vector materials{chest_material(chest_type::basic), lit_material(Color::white, 0.7f, 0.6f)};
    model.add<MeshRenderer>(chest_body_mesh(), materials);
    model.add_child("lid", chest_hinge).add<MeshRenderer>(chest_lid_mesh(), materials);
    model.add_child("glint", {0, 1.4f, 0}).add<LensFlare>(Color::hex(0xffd76a), 3, 0);
    make_reachable(add_pin(chest, pin_type::chest));
    chest.hide();
    game.chest = chest;
}

}  // namespace

void build_world(Stage& stage) {
    build_water(stage);
    build_lookout(stage);
    for (const HarbourPlan& plan : read_harbours(stage.content())) build_marina(stage, plan);
    build_drifting_chest(stage.single<GameManager>());
    auto& rig = stage.single<rig_camera>();
    rig.flockController = rig.object().add_child("gulls");
}

}  // namespace brinehold
