/*
 * Builds the outdoor world from the stage's content: coast, harbours and sights are read first,
 * then handed to the builders of land, scenery and chart. It also makes the drifting chest, whose
 * model rides the waves by a component of its own.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/physics/waves.h"
#include "game/core/game_manager.h"
#include "game/zones/pin.h"
#include "stage/areas.h"
#include "stage/models/chest.h"
#include "stage/world/culling.h"
#include "stage/world/harbour_plan.h"
#include "stage/world/harbours.h"
#include "stage/world/pins.h"
#include "stage/world/scenery.h"
#include "stage/world/sights.h"

namespace brinehold {

namespace {

/// Rides the waves above its parent.
class Afloat : public Component {
public:
    void on_update() override {
        constexpr float draught = 0.2f;
        const Waves& waves = scene().system<Waves>();
        // The place is read from the parent, because this component moves its own object; only the
        // height and tilt are its own.
        const Vec3 place = object().parent()->position();
        const float level = waves.height(place);
        // The slope comes from the water one unit to the right and one forward. If it stands 0.1
        // higher on the right, the normal's x is -0.1 and the model leans left.
        const Vec3 normal{level - waves.height(place + axis::right), 1, level - waves.height(place + axis::forward)};
        object().set_position({place.x, level - draught, place.z});
        object().set_rotation(from_to_rotation(axis::up, normalized(normal)));
    }
};

/// The chest that turns up adrift off a marina.
void build_drifting_chest(GameManager& game) {
    Object& chest = game.pins->add_child("chest");
    Object& model = chest.add_child("model");
    model.add<Afloat>();
    const std::vector materials{chest_material(chest_type::basic), lit_material(Color::white, 0.7f, 0.6f)};
    model.add<MeshRenderer>(chest_body_mesh(), materials);
    // The lid is a child placed at the hinge, so turning it swings it about the hinge.
    model.add_child("lid", chest_hinge).add<MeshRenderer>(chest_lid_mesh(), materials);
    model.add_child("glint", {0, 1.4f, 0}).add<LensFlare>(Color::hex(0xffd76a), 3, 0);
    make_reachable(add_pin(chest, pin_type::chest));
    chest.hide();
    game.chest = chest;
}

}  // namespace

void build_world(Stage& stage) {
    auto& game = stage.single<GameManager>();
    const CoastPtr coast = read_coast(stage.content());
    // The lambda holds its own `CoastPtr`, since the ocean keeps it beyond this function.
    game.ocean->sea_bed = [coast](Vec2 place) { return coast->height(place); };

    const std::vector<HarbourPlan> harbours = read_harbours(stage.content());
    const std::vector<Sight> sights = read_sights(stage.content());
    // The sights are read before the land is built, because the land is given their places as
    // clearings.
    std::vector<Vec2> clearings;
    for (const Sight& sight : sights) clearings.push_back(sight.at);

    build_lookout(stage);
    build_land(stage, coast, clearings);
    // The marina is built first for each plan, as its result is an argument of the scenery.
    for (const HarbourPlan& plan : harbours) build_harbour_scenery(stage, plan, build_marina(stage, plan), coast);
    build_sights(stage, sights, *coast);
    build_chart(stage, coast, harbours);
    build_drifting_chest(game);
    build_gulls(stage);
}

}  // namespace brinehold
