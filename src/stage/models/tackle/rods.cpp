/*
 * Builds a rod as two separate objects: a handle with grips and reel seats, and a blank whose skin
 * bends on a row of joints. Heights run along y from the reel seat at 0, with the butt below and
 * the tip at `pole_reach`. `model_blank` makes the skin while `build_pole` places the joints and
 * line points, and both ask `guides_of` for the guides, so the rings and the line points agree.
 */
#include <cmath>

#include "game/fishing/pole.h"
#include "stage/models/tackle/tackle_models.h"

namespace brinehold {

using namespace tackle_colors;

namespace {

constexpr float metres_per_foot = 0.3048f;
/// From the reel seat down to the butt.
constexpr float butt_length = 0.36f;
/// From the reel seat up to the end of the grip, where the blank starts to bend.
constexpr float grip_top = 0.22f;
constexpr float seat_radius = 0.0135f;
// Counts the spans, not the joints: `build_pole` makes 13 joints so that there is one at both
// ends.
constexpr int joint_count = 12;
/// The blank's two paints and its bare metal.
constexpr int blank_slot = 0, wrap_slot = 1, guide_slot = 2;

/// One guide: how far up the blank, 0..1, how far it stands off, and the radius of its ring.
struct Guide {
    float along, standoff, ring;
};

// Integer division adds a guide for each full three feet: 7 feet gives 6 guides. `left` falls from
// 1 to 0, so the first guide is at 0.32 of the reach with a ring of 0.0195 and the last is right
// at the tip with a ring of 0.0055.
std::vector<Guide> guides_of(int feet) {
    const int count = 4 + feet / 3;
    std::vector<Guide> guides;
    for (int i = 0; i < count; ++i) {
        // They crowd and shrink towards the tip, where the rod bends most.
        const float left = 1 - float(i) / float(count - 1);
        guides.push_back(
            {1 - 0.68f * std::pow(left, 1.25f), 0.011f + 0.04f * left * left, 0.0055f + 0.014f * left * left});
    }
    return guides;
}

float blank_radius(float along) { return lerp(0.0105f, 0.0036f, along); }

// The outline starts and ends at radius 0, which closes both ends. It has two steps to a joint
// span, so the skin has a ring halfway between joints as well as at them.
void model_blank(MeshBuilder& m, int feet) {
    const float reach = pole_reach(feet);
    Outline profile{{0, grip_top}};
    for (int i = 0; i <= 2 * joint_count; ++i) {
        const float along = lerp(grip_top / reach, 1, float(i) / (2 * joint_count));
        profile.push_back({blank_radius(along), along * reach});
    }
    profile.push_back({0, reach});
    m.slot(blank_slot).lathe(profile, 7);

    for (const Guide& guide : guides_of(feet)) {
        const float y = guide.along * reach, radius = blank_radius(guide.along);
        // The wrap runs 0.012 past its guide, but the last guide sits at the tip, so the end is
        // held to `reach`.
        m.slot(wrap_slot).color(white).cylinder({0, y - 0.04f, 0}, {0, std::min(y + 0.012f, reach), 0},
                                                radius + 0.0012f, 7);
        m.slot(guide_slot).color(steel).torus({0, y, guide.standoff}, axis::up, guide.ring, 0.0018f, 8, 3);
        // The foot rises from the blank's surface to the near edge of the ring, which is why the
        // ring's radius is taken off the standoff.
        m.cylinder({0, y - 0.025f, radius}, {0, y, guide.standoff - guide.ring}, 0.0018f, 3);
    }
}

void model_grips(MeshBuilder& m, fishing_gear_brand brand) {
    const bool corked = brand == fishing_gear_brand::baitmaster || brand == fishing_gear_brand::excelsior;
    const bool split = brand == fishing_gear_brand::superjig || brand == fishing_gear_brand::redline;
    // This core runs the full length of the rear grip. On a split grip it is what shows in the gap
    // between about -0.268 and -0.16.
    m.slot(0).cylinder({0, -butt_length, 0}, {0, 0.075f, 0}, seat_radius - 0.002f, 10);
    m.cylinder({0, -0.06f, 0}, {0, 0.06f, 0}, seat_radius, 10);

    m.slot(1).color(corked ? cork : 0x3a3f47);
    m.lathe({{0, 0.075f}, {0.017f, 0.077f}, {0.0185f, 0.12f}, {0.014f, 0.2f}, {0, 0.202f}});
    if (split) {
        m.lathe({{0, -0.16f}, {0.013f, -0.158f}, {0.018f, -0.11f}, {0.017f, -0.072f}, {0, -0.07f}});
        m.lathe({{0, -0.345f}, {0.019f, -0.344f}, {0.018f, -0.3f}, {0.013f, -0.27f}, {0, -0.268f}});
    } else {
        m.lathe(
            {{0, -0.345f}, {0.019f, -0.344f}, {0.0165f, -0.24f}, {0.0185f, -0.12f}, {0.017f, -0.072f}, {0, -0.07f}});
    }
    m.color(rubber).lathe({{0, -0.372f}, {0.016f, -0.37f}, {0.0205f, -0.36f}, {0.02f, -0.345f}, {0, -0.344f}});
}

void model_collars(MeshBuilder& m) {
    // The rings cover the joins: the first two lie over the ends of the seat at ±0.06, and the
    // third ends at 0.075, where the fore grip begins.
    for (float y : {-0.068f, 0.05f, 0.064f}) m.cylinder({0, y, 0}, {0, y + 0.011f, 0}, 0.0165f, 10);
    // The cone narrows to 0.0105, the blank's thickest radius, and ends just past `grip_top`,
    // hiding where the blank comes out of the grip.
    m.cone({0, 0.2f, 0}, {0, 0.222f, 0}, 0.0138f, 0.0105f, 10);
}

}  // namespace

// The length above the seat, in metres: 7 feet is 2.134 - 0.36 = 1.774.
float pole_reach(int feet) { return float(feet) * metres_per_foot - butt_length; }

Object& build_rod_handle(Object& parent, const metadata_fishing_gear& record) {
    Object& root = parent.add_child(record.name);
    auto& grip = root.add<handle>();
    const auto grips = [brand = record.brand](MeshBuilder& m) { model_grips(m, brand); };
    add_paint_group(grip, material_type::plastic, {add_tackle_part(root, record.name + " grips", grips)});
    add_paint_group(grip, material_type::plastic, {add_tackle_part(root, "rod collars", model_collars)});
    // The seats lie on opposite sides of the rod, the spinning one on the +z side where the guides
    // stand off.
    grip.reel_spinning = root.add_child("spinning seat", {0, 0, seat_radius});
    grip.reel_casting = root.add_child("casting seat", {0, 0, -seat_radius});
    return root;
}

// Needs at least 4 feet: on a 3-foot pole the first guide would fall below the clamp, and its
// joint index would be out of range.
Object& build_pole(Object& parent, int feet) {
    const std::string name = "pole_" + std::to_string(feet);
    const float reach = pole_reach(feet);
    Object& root = parent.add_child(name);
    auto& blank = root.add<pole>();
    blank.length = feet;

    Object& clamp = root.add_child("clamp", {0, grip_top, 0});
    const float joint_length = (reach - grip_top) / joint_count;
    for (int i = 0; i <= joint_count; ++i) {
        // The joints are siblings under the clamp and not a chain, so moving one does not carry
        // the next; a bend has to place each of them.
        Object& joint = clamp.add_child("joint", {0, joint_length * float(i), 0});
        joint.set_local_rotation(look_rotation(axis::up, -axis::forward));
        blank.joints.push_back(joint);
    }
    for (const Guide& guide : guides_of(feet)) {
        Object& eye = root.add_child("guide", {0, guide.along * reach, guide.standoff});
        // Picks the nearest joint, so the line point follows the bend. At 7 feet the first guide
        // is at 0.568, which is (0.568 - 0.22) / 0.129 = 2.7 spans up, hence joint 3. The tip
        // guide gets joint 12. The position is given in the root's frame, so it is set before the
        // parent changes.
        eye.set_parent(blank.joints.at(std::size_t(std::lround((guide.along * reach - grip_top) / joint_length))));
        blank.line_pts.push_back(eye);
    }

    // Three materials, one for each of the blank, wrap and guide slots. The mesh depends on the
    // feet alone, which is also what its name records.
    auto& renderer = root.add<MeshRenderer>(tackle_mesh(name, [feet](MeshBuilder& m) { model_blank(m, feet); }),
                                            std::vector(3, fittings_material()));
    renderer.bind_joints(blank.joints);
    add_paint_group(blank, material_type::plastic, {});
    // The group is added with no parts and then given the skinned renderer, so this must directly
    // follow the call that adds it.
    blank.material_groups.back().skinned_mesh_renderer = renderer;
    return root;
}

}  // namespace brinehold
