/*
 * Builds what surrounds a harbour: the quay, town, breakwaters, signs and flags of one ashore, and
 * the structures of any plan. build_harbour_scenery hangs it all on an object at the harbour's
 * point, separate from the marina's and with its own cull sensor. The marina must be built first,
 * because its locked flag decides the preloading and its title goes on the name board.
 */
#include <cmath>

#include "engine/graphics/preloaded.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/cloth_flag.h"
#include "engine/physics/collider.h"
#include "game/boat/marina.h"
#include "game/boat/material_flag.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "stage/models/shore/parts.h"
#include "stage/models/shore/town_model.h"
#include "stage/stage.h"
#include "stage/world/culling.h"
#include "stage/world/scenery.h"

namespace brinehold {

using namespace harbour_layout;
using namespace town_layout;

namespace {

/// Metres from which the small things of a harbour are drawn.
constexpr float close_by = 420;

/// Hoists one of the boats' flags by name, once they have been listed.
class HarbourFlag : public Component {
public:
    explicit HarbourFlag(std::string flag_name) : flag_name_(std::move(flag_name)) {}

    void on_start() override {
        // A name that matches nothing in the list leaves the flag plain white.
        for (const material_flag& flag : ui_hud::instance->flags)
            if (flag.name == flag_name_) object().get<MeshRenderer>().own_material().texture = flag.texture;
    }

private:
    std::string flag_name_;
};

void add_flag(Object& town, Vec3 top, const std::string& name) {
    Object& flag = town.add_child("flag", top);
    auto& renderer = flag.add<MeshRenderer>(nullptr, lit_material(Color::white, 0));
    renderer.own_material().two_sided = true;
    renderer.draw_distance = close_by;
    auto& cloth = flag.add<ClothFlag>();
    cloth.size = {3, 2};
    cloth.wind = {2, 0, 7};
    cloth.renderer = renderer;
    flag.add<HarbourFlag>(name);
}

// The place must have its title by now. The logo's renderer is only entered in place.logos here
// and is given no picture.
void add_signs(Object& town, marina& place) {
    static const MeshPtr round_sign = make_mesh([](MeshBuilder& m) { shore::panel(m, Vec3{0}, Vec2{logo_size}); });
    const MaterialPtr enamel = lit_material();
    enamel->blend = Blend::cutout;
    MeshRenderer& logo = add_model(town, "logo", round_sign, enamel, logo_sign);
    place.logos.push_back(logo);

    auto& name = town.add_child("name", name_board).add<WorldText>(name_board_size.y * 0.9f, name_board_size.x - 1);
    name.color = shore::white;
    name.set_text(place.title);
    for (MeshRenderer* sign : {&logo, static_cast<MeshRenderer*>(&name)}) {
        sign->object().set_local_euler({0, shore::facing_south, 0});
        sign->draw_distance = close_by;
    }
}

void add_breakwater(Object& town, const HarbourPlan& plan, float side) {
    add_shore_model(town, "breakwater", breakwater_mesh(plan, side), 1500);
    const std::vector<Vec3> crest = breakwater_line(side);
    for (std::size_t i = 1; i < crest.size(); ++i) {
        const Vec3 run = crest[i] - crest[i - 1];
        Object& wall = town.add_child("breakwater wall", crest[i - 1] + run / 2.0f);
        wall.set_local_rotation(look_rotation(run));
        // The extra breakwater_width of length carries each box half a width past both ends of its
        // run, so that neighbours overlap where the line bends. The box is 8 m high and hangs 4 m
        // down, which puts its top level with the crest.
        wall.add<Collider>(BoxShape{{breakwater_width - 2, 8, glm::length(run) + breakwater_width}}, Solidity::solid,
                           Vec3{0, -4, 0});
    }
    add_night_lamps(town, {crest.back() + axis::up * harbour_light_height}, 6, 0,
                    Color::hex(side > 0 ? 0xff5544 : 0x55ff99));
}

void add_town(Object& town, const HarbourPlan& plan, marina& place, const CoastPtr& coast) {
    add_shore_model(town, "town", town_mesh(plan, coast), 2600);
    add_shore_model(town, "quayside", quayside_mesh(plan), close_by);
    // The centre lies 5 m below the paving and the box is 10 m high, so its top is at 1.8, the
    // paving itself. It spans x from -96 to -34, where the quay's face is.
    town.add<Collider>(BoxShape{{quay_depth, 10, 2 * quay_reach}}, Solidity::solid,
                       Vec3{quay_x - quay_depth / 2, quay_height - 5, 0});
    for (const float side : {-1.0f, 1.0f}) add_breakwater(town, plan, side);

    std::vector<Vec3> lamps = quay_lamps();
    for (Vec3& lamp : lamps) lamp.y += shore::lamp_height;
    add_night_lamps(town, lamps, 2.6f);
    add_signs(town, place);
    add_flag(town, flag_tops[0], plan.country);
    add_flag(town, flag_tops[1], plan.state.empty() ? plan.country : plan.state);
}

// The height a structure stands at, with its place given relative to the harbour. A place at {-50,
// 0} lies between -96 and -34, on the paving, and gets 1.8. One at {-20, 0} is seaward of the quay
// and takes the coast's ground, or 0 where that is under water.
float footing_height(const HarbourPlan& plan, const Coast& coast, Vec2 at) {
    if (!plan.ashore()) return 0;
    const bool on_the_quay = at.x < quay_x && at.x > quay_x - quay_depth && std::abs(at.y) < quay_reach;
    return on_the_quay ? quay_height : std::max(coast.ground(plan.at + at), 0.0f);
}

}  // namespace

void build_harbour_scenery(Stage& stage, const HarbourPlan& plan, marina& place, const CoastPtr& coast) {
    Object& scenery = stage.single<GameManager>().world->add_child(plan.id + " scenery", on_chart(plan.at));
    scenery.layer = stage.scene().layer("terrain");
    // Where a new game opens. All the harbours together would take too much memory.
    if (!place.locked)
        for (Object* part : {&scenery, &place.object()}) part->add<Preloaded>();
    if (plan.ashore()) add_town(scenery, plan, place, coast);
    // The coast is dereferenced here even for a harbour without a town, so it must not be null if
    // the plan has structures.
    for (const Structure& structure : plan.structures)
        add_structure(scenery, structure, footing_height(plan, *coast, structure.at));
    add_cull_sensor(stage, scenery, quay_reach);
}

}  // namespace brinehold
