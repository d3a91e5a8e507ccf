/*
 * Builds the props of a helm as hidden children of the rig's object and stores references to them
 * on the rig, through which they can be shown and driven. Each prop is an empty object with its
 * meshes beneath it, so parts can turn inside a prop that stays put. Animators read named floats
 * for steering and throttle, and the lever also looks at the state the clutch is in, while
 * antennas and flag staff lean by spring. The cloth flag is separate and goes onto an object that
 * already exists.
 */
#include "stage/models/boats/helm_props.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/cloth_flag.h"
#include "engine/physics/spring_follow.h"
#include "engine/scene/animator.h"
#include "game/boat/flag.h"
#include "game/boat/rig_boat_controls.h"
#include "stage/models/boats/shipwright.h"

namespace brinehold {
namespace {

using namespace boat_colors;

constexpr Color brass = Color::hex(0xd9a441);
/// Degrees: a wheel from the middle to hard over, the clutch into gear, and the lever from there to full.
constexpr float wheel_travel = 75, clutch_travel = 16, lever_travel = 42;
constexpr float antenna_length = 1.5f, staff_length = 1.15f;

Object& add_part(Object& parent, const char* name, std::function<void(MeshBuilder&)> model, Vec3 place = Vec3{0}) {
    MeshRenderer& part = add_model(parent, name, make_mesh(std::move(model)), lit_material(Color::white, 0.55f), place);
    part.draw_distance = 90;
    return part.object();
}

Object& add_prop(rig_boat_controls& rig, const char* name) {
    Object& prop = rig.object().add_child(name);
    prop.hide();
    return prop;
}

void build_compass(rig_boat_controls& rig) {
    rig.compass = add_prop(rig, "compass");
    add_part(*rig.compass, "bowl", [](MeshBuilder& m) {
        m.color(iron).lathe({{0.085f, 0}, {0.08f, 0.03f}, {0.07f, 0.03f}, {0, 0.02f}}, 10);
    });
    // North is -x.
    rig.compass_dial = add_part(*rig.compass, "dial", [](MeshBuilder& m) {
        m.color(white).lathe({{0.066f, 0.02f}, {0.062f, 0.05f}, {0, 0.056f}}, 10);
        // Both needles lie at 0.06, just above the dial's peak of 0.056, or the dial would cover
        // them.
        m.color(0xd23b2a).polygon({{-0.06f, 0.06f, 0}, {0, 0.06f, 0.016f}, {0, 0.06f, -0.016f}}, axis::up);
        m.color(iron).polygon({{0.06f, 0.06f, 0}, {0, 0.06f, 0.016f}, {0, 0.06f, -0.016f}}, axis::up);
    });
}

void model_steel_wheel(MeshBuilder& m) {
    m.color(steel).torus(Vec3{0}, axis::forward, 0.17f, 0.014f, 12, 4);
    m.radial(
        3,
        [&] {
            m.tube({{0, 0, 0.03f}, {0, -0.17f, 0}}, 0.011f, 3);
        },
        axis::forward);
    m.color(iron).cylinder({0, 0, 0.01f}, {0, 0, 0.12f}, 0.035f, 6);
}

void model_wooden_wheel(MeshBuilder& m) {
    m.color(teak).torus(Vec3{0}, axis::forward, 0.26f, 0.024f, 12, 4);
    m.radial(
        8,
        [&] {
            m.tube({Vec3{0}, {0, 0.36f, 0}}, 0.016f, 3);
        },
        axis::forward);
    m.color(brass).cylinder({0, 0, -0.03f}, {0, 0, 0.14f}, 0.055f, 8);
}

/// Returns its animator; `grip` is where the left hand holds it.
Animator& add_wheel(Object& base, void (*model)(MeshBuilder&), Vec3 hand, Ref<Object>& grip) {
    Object& wheel = add_part(base, "wheel", model);
    // As a child of the wheel, the grip goes round with it and takes the hand along. It should lie
    // near the rim: on the steel wheel (-0.13, 0.11) is about 0.17 from the hub, which is the
    // wheel's radius.
    grip = wheel.add_child("grip", hand);
    Animator& animator = base.add<Animator>();
    const auto turn = animator.channel([&wheel](float angle) { wheel.set_local_euler({0, 0, -angle}); });
    // The state's own clock is ignored: the angle comes straight from the steering value. At 0.4
    // that is 30 degrees, applied as -30 about z.
    animator.state("steer", 1).loop().drive(turn, [&animator](float) {
        return animator.get_float("steering") * wheel_travel;
    });
    return animator;
}

/// One lever does both jobs: the clutch tips it ahead or astern, and the throttle carries it on the same way.
void build_throttle(rig_boat_controls& rig) {
    rig.throttle = add_prop(rig, "throttle");
    add_part(*rig.throttle, "housing", [](MeshBuilder& m) {
        m.color(iron).bevelled_box(Vec3{0}, {0.1f, 0.1f, 0.18f}, 0.025f);
    });
    // The lever hangs from the clutch, so their angles add up: full throttle ahead is 16 + 42 = 58
    // degrees, half throttle astern -16 - 21 = -37.
    Object& clutch = rig.throttle->add_child("clutch");
    Object& lever = add_part(clutch, "lever", [](MeshBuilder& m) {
        m.color(steel).tube({Vec3{0}, {0, 0.19f, 0}}, 0.011f, 4);
        m.color(0xd23b2a).cylinder({-0.04f, 0.19f, 0}, {0.04f, 0.19f, 0}, 0.02f, 6);
    });
    rig.throttle_ik_right = lever.add_child("grip", {0, 0.21f, -0.03f});

    Animator& gears = clutch.add<Animator>();
    const auto tip = gears.channel([&clutch](float angle) { clutch.set_local_euler({angle, 0, 0}); });
    gears.state("neutral").hold(tip, 0);
    gears.state("forward").hold(tip, clutch_travel);
    gears.state("reverse").hold(tip, -clutch_travel);
    rig.anim_clutch = gears;

    Animator& travel = lever.add<Animator>();
    const auto push = travel.channel([&lever](float angle) { lever.set_local_euler({angle, 0, 0}); });
    // Matches the clutch's state by name, so renaming reverse means changing it here too. Neutral
    // counts as ahead: a throttle of 0.5 would lean the lever 21 degrees forward.
    travel.state("follow", 1).loop().drive(push, [&travel, &gears](float) {
        return travel.get_float("throttle") * (gears.current_state() == "reverse" ? -lever_travel : lever_travel);
    });
    rig.anim_throttle = travel;
}

void build_radar(rig_boat_controls& rig) {
    rig.radar = add_prop(rig, "radar");
    Object& scanner = add_part(*rig.radar, "scanner", [](MeshBuilder& m) {
        m.color(white).cone(Vec3{0}, {0, 0.14f, 0}, 0.12f, 0.08f, 8);
        m.color(0x2a6796).box({0, 0.18f, 0}, {0.56f, 0.07f, 0.08f});
    });
    // A full turn ends where it began, so the loop has no jump. It needs no input, so its animator
    // isn't kept on the rig.
    rig.radar->add<Animator>().state("sweep", 2.4f).loop().pose([&scanner](float turn) {
        scanner.set_local_euler({0, 360 * turn, 0});
    });
}

SpringFollow& add_whip(rig_boat_controls& rig, const char* name, Vec3 tip, float stiffness,
                       std::function<void(MeshBuilder&)> model) {
    SpringFollow& spring = add_prop(rig, name).add<SpringFollow>();
    // The spring's rest point and the top of the model have to be the same tip, measured from the
    // foot, so callers use one vector for both.
    spring.rest = tip;
    spring.frequency = stiffness;
    spring.damping = 0.12f;
    spring.leaning_part = add_part(spring.object(), "whip", std::move(model));
    return spring;
}

}  // namespace

void build_helm_props(rig_boat_controls& rig) {
    build_compass(rig);
    rig.steering_wheel_base = add_prop(rig, "steering wheel");
    rig.anim_steering_wheel_base = add_wheel(*rig.steering_wheel_base, model_steel_wheel, {-0.13f, 0.11f, -0.03f},
                                             rig.steering_wheel_base_ik_left);
    rig.steering_wheel_base_large = add_prop(rig, "large steering wheel");
    rig.anim_steering_wheel_base_large = add_wheel(*rig.steering_wheel_base_large, model_wooden_wheel,
                                                   {-0.18f, 0.22f, -0.04f}, rig.steering_wheel_base_large_ik_left);
    build_throttle(rig);
    build_radar(rig);

    const Vec3 antenna_tip{0, antenna_length, -0.15f}, staff_tip{0, staff_length, -0.25f};
    const auto antenna = [=](MeshBuilder& m) { m.color(white).cone(Vec3{0}, antenna_tip, 0.016f, 0.007f, 3); };
    // Unequal stiffness keeps the two antennas from swinging in step. They share a name, so tell
    // them apart by the rig's references.
    rig.antenna_left = add_whip(rig, "antenna", antenna_tip, 1.1f, antenna);
    rig.antenna_right = add_whip(rig, "antenna", antenna_tip, 1.3f, antenna);
    rig.flag_staff = add_whip(rig, "flag staff", staff_tip, 2.4f, [=](MeshBuilder& m) {
        m.color(teak).cone(Vec3{0}, staff_tip, 0.02f, 0.013f, 5);
        m.color(brass).sphere(staff_tip, 0.03f, 5);
    });
    // A child of the leaning part, so the flag sways with the staff. It sits at 96% of the tip, a
    // height of 1.104, just under the brass knob.
    rig.flag_position_pivot = rig.flag_staff->leaning_part->add_child("flag pivot", staff_tip * 0.96f);
}

void build_cloth_flag(flag& ensign) {
    MaterialPtr bunting = lit_material(Color::white, 0);
    // Cloth shows both faces as it folds, so neither may be culled. The renderer starts without a
    // mesh and must exist before the cloth is pointed at it.
    bunting->two_sided = true;
    ensign.mesh_renderer = ensign.object().add<MeshRenderer>(nullptr, bunting);
    ensign.cloth = ensign.object().add<ClothFlag>();
    ensign.cloth->renderer = ensign.mesh_renderer;
    ensign.hide();
}

}  // namespace brinehold
