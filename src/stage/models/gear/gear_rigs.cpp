/*
 * Builds the machinery that works fishing gear on deck: gantries with a pair of booms, posts for
 * paravenes, stern drums and a crab block, plus the separate rope rig that carries the load. Sizes
 * follow from the deck's beam and are clamped, so very small and very large boats stay in
 * proportion. A rig's type and primary flag are set before its parts are built, because the parts
 * read them. Arms are described for starboard and mirrored in x for port. Rigs, running lines,
 * work lights and the rope's load start hidden or switched off.
 */
#include "stage/models/gear/gear_rigs.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "engine/scene/animator.h"
#include "engine/scene/bind.h"
#include "game/boat/boat.h"
#include "game/core/game_manager.h"
#include "game/zones/rig.h"
#include "game/zones/rig_arm.h"
#include "game/zones/rope_controller.h"
#include "stage/models/gear/davit_rig.h"
#include "stage/models/gear/gear_meshes.h"

// A rig's object stands on the working deck, on the boat's centreline and level with its origin fore and aft.
namespace brinehold {

namespace {

using namespace gear_mesh;

// Used for the arms' lines and for the rope that bears the load.
constexpr Color cable = Color::hex(0x23282d);
constexpr std::uint32_t machine_blue = 0x2f6f9f;

/// The starboard one of a pair of booms.
struct Boom {
    // The pivot at the foot of the spar; the port arm flips its x.
    Vec3 heel;
    float length;
    /// Degrees outboard from upright.
    float stowed, lowered;
    float swing_seconds;
    /// Where its running line comes from.
    Vec3 line_start;

    // A spar of 5 is 0.095 thick in radius, and one of 11 is 0.161.
    float radius() const { return 0.04f + length * 0.011f; }
};

/// Machinery grows with the boat, but more slowly.
float machinery_scale(const WorkDeck& deck) { return std::clamp(0.45f + deck.beam * 0.15f, 0.75f, 2.0f); }

void add_work_light(rig& machine, Vec3 place) {
    Object& lamp = machine.object().add_child("work light", place);
    // Turned to face aft and tipped down, so the beam falls on the working deck.
    lamp.set_local_euler({50, 180, 0});
    // The first value grows with the lamp's height: a lamp at 2.5 gets 6.
    machine.lights.push_back(lamp.add<LightBeam>(1.6f * place.y + 2, 55.0f));
    machine.lens_flare.push_back(lamp.add<LensFlare>());
    // Beam and flare are pushed as a pair, so equal indexes belong to the same lamp, and both
    // start off.
    machine.lights.back()->set_enabled(false);
    machine.lens_flare.back()->set_enabled(false);
}

void lamp_housing(MeshBuilder& m, Vec3 place) {
    // The housing begins 0.02 forward of the lamp's point, so it does not enclose the light, which
    // faces aft.
    m.color(dark_steel).box(place + Vec3{0, 0.05f, 0.1f}, {0.26f, 0.18f, 0.16f});
}

/// A drum on its axle across the boat, wound with rope or net.
void drum(MeshBuilder& m, Vec3 base, float radius, float width, std::uint32_t wound) {
    // The axle is 1.3 radii up, which leaves 0.3 of a radius between the drum's rims and the deck.
    const Vec3 axle = base + Vec3{0, 1.3f * radius, 0};
    m.color(wound).cylinder(axle - axis::right * (width / 2), axle + axis::right * (width / 2), 0.75f * radius, 10);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 end = axle + axis::right * (side * width / 2);
        m.color(0xd5dde2).cylinder(end, end + axis::right * (side * 0.05f), radius, 12);
        // The bracket spans 0.06 to 0.18 beyond the drum's end and so clears the rim, which is
        // 0.05 thick. It is 1.5 radii high, enough to cover the axle.
        m.color(machine_blue)
            .tapered_box({end.x + side * 0.12f, base.y, base.z}, {0.12f, 1.7f * radius}, {0.12f, 0.4f * radius},
                         1.5f * radius);
    }
}

LineRenderer& add_line(Object& parent, const char* name) {
    // Starts hidden, so a rig at rest shows no stray line.
    auto& line = parent.add_child(name).add<LineRenderer>(0.03f, cable);
    line.hide();
    return line;
}

// Gives the arm its states: lowering and raising swing the spar between its two angles and then
// tell the arm, while "out" holds it down. The hinge is captured by reference and has to live as
// long as the animator.
void animate_arm(rig_arm& arm, Object& hinge, const Boom& boom, float side) {
    auto& animator = arm.object().add<Animator>();
    const auto lean = animator.channel(
        [&hinge, side](float angle) {
            // A negative turn about z leans the spar towards +x. Multiplying by `side` makes a
            // positive angle mean outboard on both arms.
            hinge.set_local_euler({0, 0, -side * angle});
        },
        boom.stowed);
    animator.state("idle");
    // The state's name depends on `primary`, so the flag has to be set on the arm before this
    // runs.
    animator.state(arm.primary ? "lower" : "lower_full", boom.swing_seconds)
        .keys(lean, {{0, boom.stowed}, {1, boom.lowered}})
        .at_end(BIND(arm, gear_lowered));
    animator.state("out").hold(lean, boom.lowered);
    animator.state(arm.primary ? "raise" : "raise_full", boom.swing_seconds)
        .keys(lean, {{0, boom.lowered}, {1, boom.stowed}})
        .at_end(BIND(arm, gear_raised));
    arm.anim = animator;
}

// Builds one arm from the starboard description, with `side` 1 for right and -1 for left. Both
// arms use the same spar mesh, since it is drawn upright about its own pivot.
rig_arm& add_arm(rig& machine, const Boom& boom, const MeshPtr& spar, float side) {
    const Vec3 mirror{side, 1, 1};
    auto& arm = machine.object().add_child(side < 0 ? "left arm" : "right arm").add<rig_arm>();
    // Copied first, because animate_arm reads it to name the states.
    arm.primary = machine.primary;
    auto& renderer = arm.object()
                         .add_child("boom", boom.heel * mirror)
                         .add<MeshRenderer>(spar, std::vector{lit_material(Color::hex(0xe8842c)), plain_material()});
    Object& hinge = renderer.object();
    arm.color = {renderer};
    // Tip and band are children of the hinge, so they swing with the spar and the line ends follow
    // without further work.
    arm.rope_attach_point = hinge.add_child("tip", {0, boom.length, 0});
    arm.support_point = hinge.add_child("band", {0, 0.9f * boom.length, 0});
    // Runs from a fixed point on the arm's object, which does not swing, to the moving tip. The
    // tip has to exist by now.
    arm.line_pts = {arm.object().add_child("winch", boom.line_start * mirror), arm.rope_attach_point};
    arm.line = add_line(arm.object(), "running line");
    arm.line_support = add_line(arm.object(), "topping lift");
    animate_arm(arm, hinge, boom, side);
    return arm;
}

void add_arms(rig& machine, const Boom& boom) {
    // The foot of the spar is at the origin, so rotating the hinge swings it about its heel. It is
    // white in slot 0 to take the orange given in add_arm.
    const MeshPtr spar = make_mesh([boom](MeshBuilder& m) {
        const float radius = boom.radius();
        m.color(white).cone(Vec3{0}, {0, boom.length, 0}, radius, 0.6f * radius, 6);
        // A strut and stays stiffen it fore and aft.
        const Vec3 strut{0, 0.4f * boom.length, -0.09f * boom.length};
        // The stay ends at 0.9 of the length, where add_arm also puts the band.
        m.tube({{0, 0.03f * boom.length, 0}, strut, {0, 0.9f * boom.length, 0}}, 0.35f * radius, 3);
        m.tube({{0, strut.y, 0}, strut}, 0.35f * radius, 3);
        m.slot(fixed_slot)
            .color(dark_steel)
            .sphere(Vec3{0}, 1.6f * radius, 5)
            .sphere({0, boom.length, 0}, 1.5f * radius, 5);
    });
    machine.arm_left = add_arm(machine, boom, spar, -1);
    machine.arm_right = add_arm(machine, boom, spar, 1);
}

/// A gantry behind the cabin with a winch under it and a boom on either leg.
void build_towing_rig(rig& machine, const WorkDeck& deck) {
    // The micro dragger has its own, shorter range of spars and machinery at three quarters of the
    // size; the net and dredge rigs share the other figures.
    const bool micro = machine.type == rig_type::micro_drag;
    const float scale = machinery_scale(deck) * (micro ? 0.75f : 1);
    // On a beam of 4 the spar is 5.4, or 4.4 for the micro dragger. The clamps keep it between 5
    // and 11, or 3.2 and 5.
    const float length = micro ? std::clamp(1.1f * deck.beam, 3.2f, 5.0f) : std::clamp(1.35f * deck.beam, 5.0f, 11.0f);
    const Vec3 foot{0.36f * deck.beam, 0, deck.fore_z - 0.35f};
    // The legs lean inward: on a beam of 4 the full-size gantry goes from x = 1.44 at the deck to
    // 0.4 at a height of 4.59.
    const Vec3 head{0.1f * deck.beam, 0.85f * length, foot.z};
    const Vec3 winch{0, 0, foot.z - 0.7f * scale};
    // 0.6 of the height is also where the lower crossbar runs, so the lamp appears to be mounted
    // on it.
    const Vec3 lamp{0, 0.6f * head.y, foot.z - 0.2f};
    // Stowed 17 degrees from upright and lowered to 66, in 2 seconds. The line starts at the
    // winch, a little to starboard, and add_arm mirrors that for port.
    const Boom boom{foot + Vec3{0, 0.7f * scale, -0.15f}, length, 17, 66, 2, winch + Vec3{0.3f, 0.7f, 0} * scale};

    add_model(machine.object(), "gantry", make_mesh([=](MeshBuilder& m) {
                  const float radius = boom.radius();
                  m.color(0xe9edf0).mirrored([&] { m.cone(foot, head, 1.2f * radius, 0.8f * radius, 6); });
                  for (float up : {0.6f, 1.0f}) {
                      // Multiplying by -1 in x gives the same point on the other leg, so the bar
                      // stays level.
                      const Vec3 joint = lerp(foot, head, up);
                      m.tube({joint, joint * Vec3{-1, 1, 1}}, 0.8f * radius, 5);
                  }
                  drum(m, winch, 0.34f * scale, 0.9f * scale, dark_steel);
                  lamp_housing(m, lamp);
              }));
    add_arms(machine, boom);
    // The left masthead is the mirrored one, since `head` is on the starboard side.
    machine.left_line_points = {machine.object().add_child("left masthead", head * Vec3{-1, 1, 1})};
    machine.right_line_points = {machine.object().add_child("right masthead", head)};
    add_work_light(machine, lamp);
}

void build_paravene(rig& machine, const WorkDeck& deck) {
    // 0.47 of the beam is just inside the rail, which is at 0.5.
    const Vec3 foot{0.47f * deck.beam, 0, deck.fore_z + 0.2f};
    const float length = std::clamp(1.3f * deck.beam, 4.0f, 10.0f);
    // The posts stand 0.2 inboard of the booms' feet and rise straight up, and the running lines
    // start from their tops.
    const Vec3 post_top = foot + Vec3{-0.2f, 0.4f * length, 0};
    add_model(machine.object(), "posts", make_mesh([=](MeshBuilder& m) {
                  m.color(steel).mirrored([&] { m.cone(foot - Vec3{0.2f, 0, 0}, post_top, 0.08f, 0.05f, 5); });
              }));
    add_arms(machine, {foot + Vec3{0, 0.6f, 0}, length, 8, 72, 2.5f, post_top});
}

/// Draws `model` at the stern, in a space that is scaled to the boat, with a lamp on a post beside it.
void build_stern_machine(rig& machine, const WorkDeck& deck, void (*model)(MeshBuilder&)) {
    const float scale = machinery_scale(deck);
    // The models put their stern roller at z = -0.95, so a base 1.1 ahead of the stern, in the
    // same scale, leaves the roller 0.15 inside the edge.
    const Vec3 base{0, 0, deck.aft_z + 1.1f * scale};
    const Vec3 lamp = base + Vec3{-0.95f, 2.1f, 0.6f} * scale;
    add_model(machine.object(), "machine", make_mesh([=](MeshBuilder& m) {
                  // Only the model is drawn in the scaled space. Post and housing use the rig's
                  // own coordinates, as the light does, so that all three meet.
                  m.at(base, Vec3{0}, Vec3{scale}, [&] { model(m); });
                  m.color(0xe9edf0).tube({{lamp.x, 0, lamp.z + 0.1f}, lamp + Vec3{0, 0, 0.1f}}, 0.04f * scale);
                  lamp_housing(m, lamp);
              }));
    add_work_light(machine, lamp);
}

// The roller is shared by the long line drum and the net reel; moving it would break the match
// with the base in build_stern_machine.
void stern_roller(MeshBuilder& m) {
    m.color(dark_steel).cylinder({-0.5f, 0.6f, -0.95f}, {0.5f, 0.6f, -0.95f}, 0.08f);
    m.color(steel).mirrored([&] { m.cylinder({0.52f, 0, -0.95f}, {0.52f, 0.95f, -0.95f}, 0.05f, 6); });
}

void long_line_drum(MeshBuilder& m) {
    drum(m, Vec3{0}, 0.45f, 1.2f, 0xc8483c);
    stern_roller(m);
    // The line leaves the top of the wound drum at 0.92, which is the axle at 0.585 plus about
    // 0.34, and passes over the roller's top, 0.6 plus 0.08.
    m.color(0xc8483c).tube({{0, 0.92f, 0}, {0, 0.68f, -0.95f}}, 0.015f, 3);
    m.color(buoy_orange).sphere({0.75f, 0.2f, 0.75f}, 0.2f, 7).sphere({0.35f, 0.2f, 0.8f}, 0.2f, 7);
}

void net_reel(MeshBuilder& m) {
    drum(m, Vec3{0}, 0.62f, 0.95f, 0x3fa68b);
    stern_roller(m);
    // The net runs from the top of the reel to the roller in the same way.
    m.color(0x3fa68b).beam({0, 1.26f, -0.1f}, {0, 0.69f, -0.95f}, {0.7f, 0.02f});
    // Centred close to the axle, at 1.3 times 0.62, so the six floats lie round the wound net,
    // whose radius is 0.465.
    m.color(buoy_yellow).at({0, 0.8f, 0}, [&] {
        m.radial(
            6,
            [&] {
                m.sphere({0.3f, 0.49f, 0}, 0.07f, 5);
            },
            axis::right);
    });
}

void crab_block(MeshBuilder& m) {
    m.color(machine_blue)
        .tube(spline({{0.95f, 0, 0.3f}, {0.95f, 1.6f, 0.3f}, {1.2f, 2.15f, 0.3f}, {1.9f, 2.3f, 0.3f}}, 2), 0.08f);
    m.color(steel).tube({{0.95f, 1.1f, 0.3f}, {1.55f, 2.24f, 0.3f}}, 0.035f, 4);
    // The wheel's top at 2.23 meets the underside of the arm, whose centre line is at 2.3 there.
    m.color(buoy_yellow).cylinder({1.85f, 1.95f, 0.22f}, {1.85f, 1.95f, 0.38f}, 0.28f, 10);
    m.color(dark_steel).cylinder({1.85f, 1.95f, 0.12f}, {1.85f, 1.95f, 0.48f}, 0.1f, 6);
    // The sorting table.
    m.color(0xd5dde2).box({0, 0.8f, 0}, {1.2f, 0.14f, 0.8f});
    m.color(steel).mirrored([&] { m.box({0.5f, 0.37f, 0}, {0.06f, 0.74f, 0.66f}); });
}

// Returns nothing for gear that needs no rig, which build_gear_rig uses to stop early.
std::optional<rig_type> rig_type_of(gear_type type) {
    switch (type) {
        case gear_type::rig_net: return rig_type::net;
        case gear_type::rig_dredge: return rig_type::dredge;
        case gear_type::rig_long_line: return rig_type::long_line;
        case gear_type::rig_crab_block: return rig_type::crab_block;
        case gear_type::rig_micro_dragger: return rig_type::micro_drag;
        case gear_type::rig_gill_net: return rig_type::gill_net;
        case gear_type::paravene: return rig_type::paravene;
        case gear_type::davit: return rig_type::davit;
        case gear_type::super_davit: return rig_type::super_davit;
        default: return std::nullopt;
    }
}

}  // namespace

Ref<rig> build_gear_rig(boat& owner, gear_type type, const WorkDeck& deck) {
    const auto kind = rig_type_of(type);
    // Leaves before the child is added, so other gear does not leave an empty rig on the boat.
    if (!kind) return nullptr;
    auto& machine = owner.object().add_child("rig", {0, deck.height, 0}).add<rig>();
    machine.hide();
    machine.type = *kind;
    // Depends on the order of `gear_type`: everything up to rig_gill_net counts as primary. Has to
    // be set before the switch, as the arms copy it.
    machine.primary = type <= gear_type::rig_gill_net;
    switch (*kind) {
        case rig_type::long_line: build_stern_machine(machine, deck, long_line_drum); break;
        case rig_type::gill_net: build_stern_machine(machine, deck, net_reel); break;
        case rig_type::crab_block: build_stern_machine(machine, deck, crab_block); break;
        case rig_type::paravene: build_paravene(machine, deck); break;
        case rig_type::davit:
        case rig_type::super_davit: build_davit(owner, machine, deck); break;
        // Net, dredge and micro dragger, the remaining kinds that rig_type_of can return.
        default: build_towing_rig(machine, deck); break;
    }
    return machine;
}

// Builds the winch that lowers gear on a rope: a controller, a load with a body, and the rope
// between them. The body is made before the rope, which takes it as its load.
Object& build_rope_rig(Object& parent) {
    Object& object = parent.add_child("rope rig");
    auto& winch = object.add<rope_controller>();
    winch.reel_speed = 6;
    winch.min_drag = 1.2f;
    winch.max_drag = 3;
    winch.load_point_spawnpoint = object.add_child("spawn point", {0, -1, 0});

    // The load serves as the spawn point for traps too, so a trap starts wherever the load is,
    // while the other spawn point stays fixed below the rig.
    winch.load_point = winch.load_point_trap_spawnpoint = object.add_child("load", {0, -1, 0});
    winch.load_point_rb = winch.load_point->add<Body>();
    winch.load_point_rb->mass = 40;
    winch.load_point->hide();

    winch.rope = object.add<Rope>();
    winch.rope->load = winch.load_point_rb;
    winch.rope->line = object.add<LineRenderer>(0.045f, cable);

    // The game manager has to exist before any rope rig is built, since its handlers are bound
    // here.
    const auto game = GameManager::instance;
    winch.lowered_event_primary.add(BIND(game, gear_lowered_primary));
    winch.raised_event_primary.add(BIND(game, gear_raised_primary));
    winch.lowered_event_secondary.add(BIND(game, gear_lowered_secondary));
    winch.raised_event_secondary.add(BIND(game, gear_raised_secondary));
    return object;
}

}  // namespace brinehold
