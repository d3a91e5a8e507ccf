/*
 * Builds a complete boat object from a plan. build_boat copies in the catalogue data, adds physics
 * and looks, and then sets out the points where the helm, cameras, crew, rods and gear belong.
 * Most positions come from the hull lines, where station 0 is the stern and 1 the stem, with +x to
 * starboard and +z forward. The plan is shared and never altered, while each boat gets its own
 * slots and fishing spots.
 */
#include "stage/models/boats/boat_template.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_profile.h"
#include "stage/fishing/starter_kit.h"
#include "stage/models/boats/shipwright.h"
#include "stage/models/gear/gear_rigs.h"
#include "stage/world/cameras.h"

namespace brinehold {
namespace {

/// Metres. Floats are spaced from the boat's origin, so gear has to go over the side near there.
constexpr float farthest_drop = 12;

/// Takes its parent's heading but only a little of its pitch and roll, so that a camera on a long arm stays dry.
class Gimbal : public Component {
public:
    // Runs late so that it follows the heading the boat has reached in this frame. Dropping the y
    // of the forward vector leaves the heading alone, and the blend adds back 12 percent of the
    // tilt: a roll of 20 degrees becomes about 2.4.
    void on_late_update() override {
        const Object& boat = *object().parent();
        object().set_rotation(lerp(look_rotation(boat.forward() * Vec3{1, 0, 1}), boat.rotation(), 0.12f));
    }
};

Object& add_point(Object& parent, const char* name, Vec3 place, Vec3 euler = Vec3{0}) {
    Object& point = parent.add_child(name, place);
    point.set_local_euler(euler);
    return point;
}

/// The game turns the mount itself to pan, so the camera's own aim is set on a child.
Object& add_camera_mount(Object& boat, const char* name, Vec3 place, Vec3 aim, Lens lens = {}) {
    // Three levels keep the turns apart: the outer point holds the resting yaw, the mount starts
    // unturned for panning, and the child holds the pitch. Merging them would let panning
    // overwrite the aim.
    Object& mount = add_point(boat, name, place, {0, aim.y, 0}).add_child("mount");
    VirtualCamera& camera = add_point(mount, "camera", Vec3{0}, {aim.x, 0, 0}).add<VirtualCamera>();
    camera.priority = camera_priority::boat_mount;
    camera.lens = lens;
    camera.sea_clearance = 0.4f;
    mount.hide();
    return mount;
}

void add_helm(boat& built, const HelmDesign& design) {
    const HelmLayout layout = helm_layout(design);
    Object& helm = add_point(built.object(), "helm", design.at);
    // Just one of the two wheel fields is set. The large wheel hangs upright and a little lower,
    // the small one is tilted by 28 degrees.
    if (design.large_wheel.value_or(false))
        built.steering_wheel_large = add_point(helm, "wheel mount", layout.wheel - Vec3{0, 0.08f, 0});
    else
        built.steering_wheel = add_point(helm, "wheel mount", layout.wheel, {28, 0, 0});
    built.throttle = add_point(helm, "throttle mount", layout.throttle);
    built.compass = add_point(helm, "compass mount", layout.compass);
    built.ik_look_at = add_point(helm, "gaze", {0, 1.6f, 30});
    built.vcam_first_person =
        add_camera_mount(helm, "first person", layout.eye, {15, 0, 0}, {.field_of_view = 68, .near_clip = 0.2f});

    avatar_point& captain = helm.add_child("captain").add<avatar_point>();
    captain.anim_name = design.seated.value_or(false) ? "sit" : "stand";
    captain.inertia_weight = 1;
    built.avatar_points = {captain};
}

void add_mounts(boat& built, const BoatModel& model, const HullLines& lines) {
    Object& object = built.object();
    const HullDesign& hull = model.hull;
    const Vec3 stern = lines.rail(0), stem = lines.rail(1);
    // Midway along the open work deck, between the stern rail and its forward edge.
    const float work_z = (stern.z + model.work_deck) / 2;

    built.impulse_point = add_point(object, "impulse point", {0, hull.deck + 0.3f, work_z});
    built.pt_gear = add_point(object, "gear point", {0, hull.deck + 0.5f, work_z});
    built.pt_engine = add_point(object, "engine point", {0, stern.y + 0.1f, stern.z + (model.outboards ? -0.2f : 1)});
    built.pt_hull = add_point(object, "hull point", lines.skin(0.62f, hull.freeboard * 0.6f));
    const Vec3 drop{hull.beam / 2 + 1.2f, 0, stern.z};
    // Moves the drop point forward on long boats so that x and the distance aft add up to at most
    // 12, which keeps it within 12 metres of the origin. With a beam of 4, x is 3.2; a stern at
    // -15 gives z = -8.8, while one at -3 stays at -3.
    built.trap_spawnpoint = add_point(object, "drop point", {drop.x, 0, std::max(drop.z, drop.x - farthest_drop)});

    const float tall = model.mast.at.y + model.mast.height;
    // Backs off and rises with both length and height, so that tall boats fit the view too: 10
    // metres long and 5 tall gives 12.5 out and 4.25 up. The yaw of -90 looks back at the boat
    // from starboard.
    const Vec3 abeam{2.5f + hull.length * 0.6f + tall * 0.8f, 1 + hull.length * 0.1f + tall * 0.45f, 0};
    Object& level = object.add_child("gimbal").add<Gimbal>().object();
    built.vcam_third_person = add_camera_mount(level, "side view", abeam, {9, -90, 0});
    // At 89 degrees the view keeps a slight forward part, so it still has a definite heading.
    built.vcam_overhead = add_camera_mount(level, "overhead view", {0, 6 + hull.length * 1.5f, 0}, {89, 0, 0});

    // Read from the boat rather than the plan, so both must be set before this step.
    if (built.dinghy || built.super_dinghy) {
        built.davit_front = add_point(object, "davit front", {0, stem.y, stem.z * 0.7f});
        built.davit_rear = add_point(object, "davit rear", {0, stern.y, stern.z * 0.85f});
    }
    Object& flag = model.flag
                       ? add_point(object, "flag pivot", *model.flag)
                       : add_point(object, "flag staff mount", {-stern.x * 0.72f, stern.y, stern.z + hull.gunwale / 2});
    // Follows the length between limits: 10 metres gives 1.05, and anything beyond 42.5 metres
    // stays at 3.
    flag.set_local_scale(std::clamp(0.45f + hull.length * 0.06f, 0.6f, 3.0f));
    (model.flag ? built.flag_pivot : built.flag_staff) = flag;
}

/// In pairs, starboard first, from the stern forwards.
void add_fishing_spots(boat& built, const BoatDesign& design, const HullLines& lines) {
    const HullDesign& hull = design.model.hull;
    const float aft = lines.inside(0, hull.deck).z + 0.6f;
    const int pairs = design.fishing_spots / 2;
    // The max avoids dividing by zero when there are fewer than two spots. With four spots, aft at
    // -3 and the work deck ending at 1, the spacing is 2 and the pairs stand at -3 and -1.
    const float spacing = std::min(2.2f, (design.model.work_deck - aft) / float(std::max(1, pairs)));
    for (int i = 0; i < design.fishing_spots; ++i) {
        const int pair = i / 2;
        const float side = i % 2 ? -1 : 1, z = aft + spacing * float(pair), t = lines.station_at(z);
        // Midway between the outer and inner edges of the rail, where a rod holder would sit, then
        // mirrored for port.
        const Vec3 rail = lerp(lines.rail(t), lines.inside(t, lines.sheer(t)), 0.5f) * Vec3{side, 1, 1};
        // The lower the rail, the farther back the angler stands to have it in view.
        const float step_back = std::clamp(1.55f * (1.62f - (rail.y - hull.deck)), 0.5f, 1.7f);
        // Worked out for starboard first. The first term stops the angler 0.6 metres short of the
        // opposite rail: with the rail at 0.9 and a step of 1.58, x is -0.3 instead of -0.68.
        const Vec3 stance{std::max(0.6f - std::abs(rail.x), std::abs(rail.x) - step_back), hull.deck, z};
        // The shift is added before mirroring, so a sideways shift moves both anglers of a pair
        // inboard or outboard alike.
        const Vec3 feet = (stance + design.angler_shift.value_or(Vec3{0})) * Vec3{side, 1, 1};
        // The farther forward, the wider a rod points, so that the lines do not cross.
        const Vec3 lean{42, side * (155 - 28 * float(pair)), 0};

        auto spot = std::make_shared<fishing_profile>();
        // Stays at the boat's origin, so the points below can use boat coordinates unchanged.
        Object& object = built.object().add_child("fishing spot");
        // Only the first spot, aft on the starboard side, starts open.
        spot->locked = i > 0;
        spot->troll_enabled = true;
        spot->fishing_pivot = add_point(object, "angler", feet, {0, side * 90, 0});
        // Lies 0.38 metres from the rail along the tilted holder's own axis, which is the mesh's
        // +y.
        spot->fishing_stand = add_point(object, "rod stand", rail + from_euler(lean) * axis::up * 0.38f, lean);
        spot->rod_holder = add_point(object, "rod holder", rail, lean);
        spot->rod_cylinder = add_model(*spot->rod_holder, "cylinder", rod_holder_mesh()).object();
        spot->downrigger = add_point(object, "downrigger", rail + axis::forward * 0.35f, {0, side * 110, 0});
        spot->downrigger->add<MeshRenderer>(downrigger_mesh());
        spot->downrigger->hide();
        if (i == 0 && design.starter_kit.value_or(false)) fit_starter_kit(*spot);
        built.fishing_spots.push_back(std::move(spot));
    }
}

std::vector<GearPtr> make_slots(boat& built, const std::vector<BoatPlan::Slot>& planned, const WorkDeck& deck) {
    std::vector<GearPtr> slots;
    for (const BoatPlan::Slot& each : planned) {
        // The reference stays good while the vector grows, because the slot itself lives on the
        // heap behind its shared pointer.
        gear_data& slot = *slots.emplace_back(std::make_shared<gear_data>());
        slot.gear_id = each.gear_id;
        slot.tier_index = each.tier;
        // Gear fitted by the plan starts both owned and in use; the rest starts as neither, though
        // its rig is built all the same.
        slot.unlocked = slot.equipped = each.fitted;
        slot.rig = build_gear_rig(built, each.type, deck);
    }
    return slots;
}

void add_gear(boat& built, const BoatPlan& plan, const HullLines& lines) {
    const BoatModel& model = plan.design.model;
    // The beam is taken a little forward of the stern, at station 0.12, and doubled because the
    // rail gives only half of it.
    const WorkDeck deck{.height = model.hull.deck,
                        .aft_z = lines.inside(0, model.hull.deck).z,
                        .fore_z = model.work_deck,
                        .beam = 2 * lines.rail(0.12f).x};
    built.traps = make_slots(built, plan.traps, deck);
    built.rigs = make_slots(built, plan.rigs, deck);
    built.engine = make_slots(built, plan.engines, deck);
    built.extras = make_slots(built, plan.extras, deck);
}

}  // namespace

boat& build_boat(const std::shared_ptr<const BoatPlan>& plan, Object& parent) {
    Object& object = parent.add_child(plan->id);
    object.layer = object.scene().layer("boat");
    boat& built = object.add<boat>();
    // Assigns just the catalogue part of the boat, leaving its other fields alone. It comes before
    // the steps below, which add to the boat.
    static_cast<BoatCatalogue&>(built) = plan->design;
    built.id = plan->id;
    // Holding the shared pointer keeps the plan alive as long as the boat can make copies. A copy
    // goes into the game's boat group, whatever parent this boat was given.
    built.builder = [plan]() -> boat& { return build_boat(plan, *GameManager::instance->boat_group); };

    const HullLines lines{plan->design.model.hull};
    // Physics must come before looks, which write the outboards into the ship's rudders and give
    // the ship to the paddle wheel.
    add_boat_physics(built, *plan);
    add_boat_looks(built, *plan);
    add_deck_life(built, plan->design.model);
    add_helm(built, plan->design.model.helm);
    add_mounts(built, plan->design.model, lines);
    add_fishing_spots(built, plan->design, lines);
    add_gear(built, *plan, lines);
    return built;
}

}  // namespace brinehold
