/*
 * Puts a crane on a boat's stern and fills in the parts that its davit works with. The mesh is
 * only for show; the davit sits on a separate object at the same place, with hooks, a sprung
 * cradle, pick-up water and a camera as children. Each helper stores references to what it made in
 * the davit. The cradle has to come before the camera, which looks at its centre.
 */
#include "stage/models/gear/davit_rig.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/spring_follow.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/davit.h"
#include "game/zones/rig.h"
#include "stage/models/gear/gear_meshes.h"
#include "stage/world/cameras.h"

namespace brinehold {

namespace {

using namespace gear_mesh;

/// Metres.
struct CraneSize {
    // The arms stand at plus and minus `half_span` and lean `reach` towards -z, over the water.
    float half_span, height, reach, girder;
    /// From the arms' tips down to the dinghy's waterline.
    float drop;
};
constexpr CraneSize light_crane{1.2f, 3.2f, 1.7f, 0.2f, 2.6f}, heavy_crane{2.0f, 4.6f, 2.3f, 0.32f, 3.8f};
// Shared by the trigger, the visible curtain and the distance from the stern.
constexpr float pick_up_radius = 5;

/// Hands the trigger events of the pick-up water to the davit, which must keep running while that is hidden.
class PickUpWater : public Component {
public:
    // Must be set before a trigger event arrives, as both handlers use it unchecked.
    Ref<davit> hoist;

    void on_trigger_enter(Collider& other) override { hoist->on_trigger_enter(other); }
    void on_trigger_exit(Collider& other) override { hoist->on_trigger_exit(other); }
};

// The arms end at `height` and `-reach`, where the falls are hung, so the two must change
// together. Foot, arm and strut are mirrored, while the crossbeam and the drum on it span the
// middle and are made once.
MeshPtr crane_mesh(CraneSize size) {
    return make_mesh([size](MeshBuilder& m) {
        const float x = size.half_span, y = size.height;
        m.mirrored([&] {
            m.color(dark_steel).tapered_box({x, 0, 0.5f}, Vec2{3 * size.girder}, Vec2{2 * size.girder}, 0.5f);
            m.color(buoy_yellow)
                .tube(spline({{x, 0, 0.5f}, {x, 0.65f * y, 0.45f}, {x, 0.94f * y, -0.3f}, {x, y, -size.reach}}, 3),
                      size.girder / 1.5f, 5);
            m.color(steel).tube({{x, 0.4f * y, 0.4f}, {x, 0.95f * y, -0.55f * size.reach}}, size.girder / 4, 4);
        });
        m.color(buoy_yellow).tube({{-x, 0.6f * y, 0.45f}, {x, 0.6f * y, 0.45f}}, size.girder / 2, 5);
        m.color(dark_steel).cylinder({-0.35f, 0.6f * y, 0.45f}, {0.35f, 0.6f * y, 0.45f}, 1.4f * size.girder);
    });
}

struct Fall {
    Ref<Object> upper_hook, lower_hook, tip;
    Ref<SpringFollow> spring;
};

/// A block at an arm's tip, with a hook swinging below it.
Fall add_fall(Object& hoist, Vec3 place) {
    // Static, so that the falls share one mesh for the block and one for the hook.
    static const MeshPtr block = make_mesh([](MeshBuilder& m) { m.color(dark_steel).sphere(Vec3{0}, 0.16f, 6); });
    static const MeshPtr hook = make_mesh([](MeshBuilder& m) { m.color(buoy_orange).sphere(Vec3{0}, 0.13f, 6); });
    Object& upper = add_model(hoist, "upper hook", block, plain_material(), place).object();
    auto& spring = upper.add<SpringFollow>();
    // The spring moves the tip about a point 1.2 below the block. The lower hook is a child of the
    // tip and swings with it, while the block stays on the arm.
    spring.rest = {0, -1.2f, 0};
    spring.frequency = 0.6f;
    spring.moving_part = upper.add_child("tip", spring.rest);
    return {upper, add_model(*spring.moving_part, "lower hook", hook).object(), spring.moving_part, spring};
}

void add_falls(davit& hoist, CraneSize size) {
    const Fall left = add_fall(hoist.object(), {-size.half_span, size.height, -size.reach});
    const Fall right = add_fall(hoist.object(), {size.half_span, size.height, -size.reach});
    // The same objects serve as hooks and as ends of the line, so the line follows whatever moves
    // them.
    hoist.davit_hook_left_upper = hoist.line_pt_left_upper = left.upper_hook;
    hoist.davit_hook_left_lower = hoist.line_pt_left_lower = left.lower_hook;
    hoist.davit_hook_right_upper = hoist.line_pt_right_upper = right.upper_hook;
    hoist.davit_hook_right_lower = hoist.line_pt_right_lower = right.lower_hook;
    hoist.left_spring_tip = left.tip;
    hoist.right_spring_tip = right.tip;
    hoist.left_spring_joint = left.spring;
    hoist.right_spring_joint = right.spring;
    hoist.line = hoist.object().add<LineRenderer>(0.04f, Color::hex(dark_steel), 4);
}

void add_cradle(davit& hoist, CraneSize size) {
    // Half way between the arms' tips, so the load hangs evenly between the hooks.
    Object& pivot = hoist.object().add_child("cradle", {0, size.height, -size.reach});
    auto& spring = pivot.add<SpringFollow>();
    spring.rest = {0, -size.drop, 0};
    spring.frequency = 0.45f;
    spring.max_offset = 0.2f;
    hoist.spring_joint = spring;
    // The centre is moved by the spring. The dinghy's place hangs from the pivot at the same rest
    // point and does not swing.
    hoist.center_point = spring.moving_part = pivot.add_child("centre", spring.rest);
    hoist.projection_point = pivot.add_child("dinghy", spring.rest);
    // Across the stern, with its bow under the left hook.
    hoist.projection_point->set_local_euler({0, -90, 0});
}

void add_pick_up_water(davit& hoist, Vec3 place) {
    static const MeshPtr curtain = make_mesh([](MeshBuilder& m) {
        // The curtain has vertices only at its bottom and top, so the alpha fades evenly between
        // them, from 0.6 to nothing.
        m.paint([](Vec3 at, Vec3) { return Color::white.with_alpha(at.y > 0 ? 0 : 0.6f); });
        m.lathe({{0.7f * pick_up_radius, -0.6f}, {0.7f * pick_up_radius, 2.5f}}, 20);
    });
    Object& water =
        add_model(hoist.object(), "pick-up water", curtain, additive_material(Color::hex(0x4fd1d9)), place).object();
    water.layer = hoist.scene().layer("sensor");
    // Reaches beyond the curtain, which is drawn at 0.7 of this radius: 3.5 against 5.
    water.add<Collider>(CylinderShape{pick_up_radius, 8}, Solidity::trigger);
    water.add<PickUpWater>().hoist = hoist;
    // Starts hidden, and the davit gets the reference to it as its beam.
    water.hide();
    hoist.beam = water;
}

void add_camera(davit& hoist, CraneSize size) {
    // The offset grows with the crane to keep it in the picture: for the light one, 3.2 high, it
    // is about 7.7 to the side, 4.8 up and 10.2 behind.
    auto& camera = hoist.object().add_child("davit camera", Vec3{2.4f, 1.5f, -3.2f} * size.height).add<VirtualCamera>();
    camera.priority = camera_priority::davit;
    camera.look_at = hoist.center_point;
    camera.look_offset = axis::up;
    camera.hide();
    hoist.vcam_davit = camera.object();
}

}  // namespace

void build_davit(boat& owner, rig& crane, const WorkDeck& deck) {
    const bool heavy = crane.type == rig_type::super_davit;
    const CraneSize size = heavy ? heavy_crane : light_crane;
    const Vec3 stern{0, 0, deck.aft_z};
    // Crane and hoist both stand at `stern`, so positions in the mesh hold for the hoist's
    // children too.
    add_model(crane.object(), "crane", crane_mesh(size), plain_material(), stern);

    auto& hoist = crane.object().add_child("hoist", stern).add<davit>();
    hoist.super = heavy;
    hoist.parent_boat = owner;
    hoist.rig = crane;
    add_falls(hoist, size);
    add_cradle(hoist, size);
    // Lowered by the deck's height and set back by its own radius, so that the circle just touches
    // the stern.
    add_pick_up_water(hoist, {0, -deck.height, -pick_up_radius});
    add_camera(hoist, size);
}

}  // namespace brinehold
