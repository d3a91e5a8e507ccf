/*
 * Gives a boat a pile of baskets and an anchor rope, with two components that show or hide them on
 * each update by the boat's state. Building only lays the parts out and leaves them hidden. The
 * components sit on the boat's own object, not on the parts that they hide, and hold references to
 * the boat, the pile and the rope.
 */
#include <algorithm>
#include <array>

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/boat/boat.h"
#include "game/boat/cargo.h"
#include "game/boat/two_point_rope.h"
#include "stage/models/boats/boat_template.h"
#include "stage/models/boats/shipwright.h"

namespace brinehold {
namespace {

constexpr int baskets_in_a_row = 3, basket_layers = 2;
/// Metres, on a small boat.
constexpr float basket_radius = 0.27f, basket_height = 0.34f;

/// Shows the current boat's catch on its deck.
class CatchOnDeck : public Component {
public:
    Ref<boat> owner;
    Ref<cargo> stack;

    void on_update() override {
        stack->set_shown(owner->is_current() && owner->current_fish_value > 0);
        // The ratio is set only while the pile shows, so an empty catch leaves the last one
        // standing. A catch worth 30 against a capacity of 120 gives 0.25.
        if (stack->shown()) stack->set_ratio(float(owner->current_fish_value) / float(owner->fish_capacity));
    }
};

/// Runs a rope from the bow while the boat lies at anchor outside its berth.
class AnchorRope : public Component {
public:
    Ref<boat> owner;
    Ref<two_point_rope> rope;
    Ref<rope_point> bow, anchor;

    void on_update() override {
        const bool down = owner->deployed && owner->anchored();
        down ? rope->attach(*bow, *anchor) : rope->snap();
        rope->set_shown(down);
    }
};

MeshPtr basket_mesh(cargo_type type) {
    constexpr std::array<std::uint32_t, 5> shells{0x4f86b8, 0xb5713f, 0xd0563a, 0xb8362b, 0x7a3324};
    return make_mesh([shell = Color::hex(shells[std::size_t(type)])](MeshBuilder& m) {
        const float r = basket_radius, h = basket_height;
        m.color(0xd9b779).lathe({{0.75f * r, 0}, {r, h}, {0.9f * r, h}}, 8);
        // The wall is 0.9875 of the radius wide at this height, so a disc of 0.92 fits inside it
        // and hides the hollow basket.
        m.color(shell.scaled(0.6f)).disc({0, 0.95f * h, 0}, axis::up, 0.92f * r);
        m.color(shell).radial(3, [&] { m.ellipsoid({0.42f * r, h, 0}, Vec3{0.4f, 0.22f, 0.5f} * r, 4); });
    });
}

void add_cargo(boat& built, const CargoDesign& design, const HullLines& lines) {
    Object& pile = built.object().add_child("cargo", {design.on.x, lines.deck_height(design.on.y), design.on.y});
    // A boat of up to 12 m keeps the plain size, one of 18 m gets 1.5 times that, and from 24 m on
    // it stays at 2.
    pile.set_local_scale(std::clamp(lines.design().length / 12, 1.0f, 2.0f));
    const MeshPtr basket = basket_mesh(design.type);
    for (int layer = 0; layer < basket_layers; ++layer) {
        // Each layer rests on the gaps of the one below.
        for (int i = 0; i < baskets_in_a_row - layer; ++i) {
            // The lower layer lies at z 0, -0.54 and -1.08, the upper one at -0.27 and -0.81, 0.34
            // higher, all before the pile's scale.
            const Vec3 place{0, basket_height * float(layer), -basket_radius * float(2 * i + layer)};
            add_model(pile, "basket", basket, plain_material(), place);
        }
    }

    cargo& stack = pile.add<cargo>();
    stack.type = design.type;
    stack.scan();
    stack.hide();
    built.cargoes = {stack};
    CatchOnDeck& display = built.object().add<CatchOnDeck>();
    display.owner = built;
    display.stack = stack;
}

rope_point& add_rope_point(boat& built, const char* name, Vec3 place) {
    rope_point& point = built.object().add_child(name, place).add<rope_point>();
    point.end_pt = point.object();
    // This takes the boat's body as it stands now, so `rb` must be set before the deck life is
    // added.
    point.root_rb = built.rb;
    return point;
}

void add_anchor_rope(boat& built, const HullLines& lines) {
    const Vec3 stem = lines.rail(1);
    // With the stem 1 m up the lead is 5 m, which puts the anchor 2 m to starboard and 5 m ahead
    // of the bow.
    const float lead = 3 + 2 * stem.y;
    Object& object = built.object().add_child("anchor rope");
    two_point_rope& rope = object.add<two_point_rope>();
    rope.is_curved_line = true;
    rope.line = object.add<LineRenderer>(0.025f + 0.012f * stem.y, Color::hex(0xe6d7ae));
    rope.sag_pt = object.add_child("sag", {0.15f * lead, 0, stem.z + 0.4f * lead});
    object.hide();

    AnchorRope& tackle = built.object().add<AnchorRope>();
    tackle.owner = built;
    tackle.rope = rope;
    tackle.bow = add_rope_point(built, "bow roller", stem);
    tackle.anchor = add_rope_point(built, "anchor", {0.4f * lead, -1, stem.z + lead});
}

}  // namespace

void add_deck_life(boat& built, const BoatModel& model) {
    const HullLines lines{model.hull};
    if (model.cargo) add_cargo(built, *model.cargo, lines);
    add_anchor_rope(built, lines);
}

}  // namespace brinehold
