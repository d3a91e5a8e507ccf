/*
 * Builds a jointed person out of shared meshes and wires up the parts that move it. The hips carry
 * the legs and a spine, and the spine carries the chest with the head and arms, so the sway of the
 * spine leaves the legs alone. Each limb is two bones of equal length with an empty end, driven by
 * a two-bone solver. An animator state rewrites the whole pose, standing or sitting, as the base
 * from which the limbs reach.
 */
#include "stage/models/boats/figures.h"

#include <array>
#include <cmath>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/spring_follow.h"
#include "engine/physics/two_bone_ik.h"
#include "engine/scene/animator.h"

namespace brinehold {
namespace {

// Metres.
constexpr float standing_hips = 0.92f, sitting_hips = 0.52f, shoulders = 0.5f, arm_bone = 0.29f, leg_bone = 0.44f;

// The table below fills these by position, so the order of the fields matters. A captain's `hat`
// colours the crown of a peaked cap, anyone else's a round hat.
struct Outfit {
    std::uint32_t skin, hair, coat, trousers, boots, hat;
    bool woman, captain;
};
/// By `avatar_type`.
constexpr std::array<Outfit, 4> outfits{{
    {0xe2ab82, 0xb9b4aa, 0xf2b134, 0x22385a, 0x24282c, 0xf4f3ee, false, true},
    {0xc68a5e, 0x4a2a1a, 0xd8483a, 0x22385a, 0x24282c, 0xf4f3ee, true, true},
    {0x8d5a3b, 0x1e1a18, 0x3d6b8a, 0xf0622d, 0x24402e, 0xb8442f, false, false},
    {0xeec3a0, 0xc98a3c, 0x3f8a6b, 0xf0622d, 0x24402e, 0x22385a, true, false},
}};

void model_torso(MeshBuilder& m, const Outfit& outfit) {
    const float chest = outfit.woman ? 0.175f : 0.205f, waist = outfit.woman ? 0.14f : 0.185f;
    // The turned shape is pressed to 0.7 of its depth, so a chest 0.205 m in radius is only about
    // 0.14 m deep to the front.
    m.at(Vec3{0}, Vec3{0}, {1, 1, 0.7f}, [&] {
        m.color(outfit.coat)
            .lathe({{0, -0.1f}, {0.195f, -0.1f}, {waist, 0.17f}, {chest, 0.44f}, {chest * 0.8f, 0.54f}, {0, 0.57f}}, 8);
    });
    m.color(Color::hex(outfit.coat).scaled(0.8f)).ellipsoid({0, 0.53f, -0.07f}, {0.12f, 0.07f, 0.09f}, 6);
}

void model_head(MeshBuilder& m, const Outfit& outfit) {
    m.color(outfit.skin).ellipsoid({0, 0.12f, 0.01f}, {0.105f, 0.13f, 0.11f}, 8).box({0, 0.115f, 0.12f}, Vec3{0.03f});
    m.color(0x1e1a18).mirrored([&] { m.box({0.042f, 0.145f, 0.108f}, Vec3{0.018f}); });
    // The hair is wider than the head but set back: it ends at z 0.07, while the face reaches 0.12
    // and stays free. The pen keeps this colour for the braid or beard below.
    m.color(outfit.hair).ellipsoid({0, 0.14f, -0.03f}, {0.112f, 0.11f, 0.1f}, 6);
    if (outfit.woman)
        m.cone({0, 0.15f, -0.12f}, {0, -0.1f, -0.17f}, 0.05f, 0.018f, 5);
    else
        m.ellipsoid({0, 0.045f, 0.055f}, {0.088f, 0.07f, 0.075f}, 6);

    if (outfit.captain) {
        m.color(0x1b2a44)
            .cylinder({0, 0.19f, 0}, {0, 0.225f, 0}, 0.112f, 8)
            .box({0, 0.19f, 0.13f}, {0.16f, 0.014f, 0.09f});
        m.color(outfit.hat).lathe({{0.11f, 0.225f}, {0.138f, 0.26f}, {0, 0.285f}}, 8);
    } else {
        m.color(outfit.hat).lathe({{0.118f, 0.17f}, {0.115f, 0.23f}, {0.07f, 0.28f}, {0, 0.29f}}, 8);
    }
}

struct FigureMeshes {
    MeshPtr torso, head, upper_arm, forearm, thigh, shin;
};

FigureMeshes make_meshes(const Outfit& o) {
    // Bones hang from their upper joint along -y, so these offsets are also where the lower bones
    // end, at the hand and the ankle. Upper bones run 8% past the joint, which keeps it covered
    // when it bends.
    const Vec3 elbow{0, -arm_bone, 0}, knee{0, -leg_bone, 0};
    return {make_mesh([=](MeshBuilder& m) { model_torso(m, o); }),
            make_mesh([=](MeshBuilder& m) { model_head(m, o); }),
            make_mesh([=](MeshBuilder& m) {
                m.color(o.coat).cone({0, 0.03f, 0}, elbow * 1.08f, 0.062f, 0.052f, 6);
            }),
            make_mesh([=](MeshBuilder& m) {
                m.color(o.coat).cone(Vec3{0}, elbow * 0.85f, 0.052f, 0.044f, 6);
                m.color(o.skin).sphere(elbow, 0.046f, 5);
            }),
            make_mesh([=](MeshBuilder& m) { m.color(o.trousers).cone(Vec3{0}, knee * 1.08f, 0.092f, 0.07f, 6); }),
            make_mesh([=](MeshBuilder& m) {
                m.color(o.trousers).cone(Vec3{0}, knee * 0.3f, 0.07f, 0.066f, 6);
                m.color(o.boots).cone(knee * 0.3f, knee, 0.072f, 0.06f, 6);
                // The sole lies 0.04 m below the ankle. Two leg bones of 0.44 m and this make 0.92
                // m, the height of the standing hips, so a straight leg just reaches the ground.
                m.tapered_box(knee + Vec3{0, -0.04f, 0.05f}, {0.11f, 0.25f}, {0.1f, 0.17f}, 0.09f, {0, -0.03f});
            })};
}

const FigureMeshes& meshes_of(avatar_type type) {
    // All four sets are made on the first call and then shared by each figure of that type. The
    // index is the `avatar_type` itself, so a new type needs an outfit and an entry here.
    static const std::array meshes{make_meshes(outfits[0]), make_meshes(outfits[1]), make_meshes(outfits[2]),
                                   make_meshes(outfits[3])};
    return meshes[std::size_t(type)];
}

Object& add_bone(Object& parent, const char* name, MeshPtr mesh, Vec3 place) {
    MeshRenderer& bone = add_model(parent, name, std::move(mesh), plain_material(), place);
    bone.draw_distance = 120;
    return bone.object();
}

// The lower bone is a child of the upper one and the end a child of the lower, each one bone's
// length further down. An arm can thus reach 0.58 m from the shoulder and a leg 0.88 m from the
// hip.
TwoBoneIk& add_limb(Object& parent, Vec3 place, MeshPtr upper, MeshPtr lower, float bone, Vec3 bend) {
    TwoBoneIk& limb = add_bone(parent, "limb", std::move(upper), place).add<TwoBoneIk>();
    limb.joint = add_bone(limb.object(), "joint", std::move(lower), {0, -bone, 0});
    limb.end = limb.joint->add_child("end", {0, -bone, 0});
    limb.bend_towards = bend;
    return limb;
}

void bend(TwoBoneIk& limb, Vec3 at_root, float at_joint) {
    limb.object().set_local_euler(at_root);
    limb.joint->set_local_euler({at_joint, 0, 0});
}

/// The whole pose is set every frame, so that reaching for a target starts from the same place each time.
void pose(avatar& figure, Object& hips, Object& chest, bool seated, float breath) {
    hips.set_local_position({0, seated ? sitting_hips : standing_hips, seated ? -0.06f : 0});
    // A breath of 0 and of 1 give the same lean, so the loop closes without a jump. The chest
    // moves between 3.8 and 6.2 degrees.
    chest.set_local_euler({5 + 1.2f * std::sin(breath * 2 * pi), 0, 0});
    // A negative angle swings the thigh forward and a positive one folds the knee back. Seated,
    // -86 and 72 leave the shin 14 degrees off upright.
    const float thigh = seated ? -86 : -7, knee = seated ? 72 : 12;
    bend(*figure.ik_foot_left, {thigh, 0, -6}, knee);
    bend(*figure.ik_foot_right, {thigh, 0, 6}, knee);
    bend(*figure.ik_hand_left, {0, 0, -9}, -22);
    bend(*figure.ik_hand_right, {0, 0, 9}, -22);
}

}  // namespace

avatar& build_figure(Object& parent, avatar_type type) {
    const FigureMeshes& meshes = meshes_of(type);
    const float shoulder = outfits[std::size_t(type)].woman ? 0.19f : 0.22f;
    avatar& figure = parent.add_child("figure").add<avatar>();
    figure.type = type;

    // The sway is added before the limbs, so that it runs before they reach.
    Object& hips = figure.object().add_child("hips", {0, standing_hips, 0});
    figure.inertia = hips.add<SpringFollow>();
    figure.inertia->rest = {0, 0.7f, 0};
    figure.inertia->frequency = 1.1f;
    figure.inertia->damping = 0.55f;
    figure.inertia->max_offset = 0.13f;
    // The chest must hang from this part and not from the hips, or the spring's lean would not
    // reach it.
    figure.inertia->leaning_part = hips.add_child("spine");

    Object& chest = add_bone(*figure.inertia->leaning_part, "chest", meshes.torso, Vec3{0});
    figure.look_at = add_bone(chest, "head", meshes.head, {0, shoulders + 0.05f, 0}).add<LookAtIk>();
    const auto arm = [&](float side) -> TwoBoneIk& {
        return add_limb(chest, {side * shoulder, shoulders - 0.02f, 0}, meshes.upper_arm, meshes.forearm, arm_bone,
                        {side * 0.5f, -0.7f, -0.6f});
    };
    const auto leg = [&](float side) -> TwoBoneIk& {
        return add_limb(hips, {side * 0.09f, 0, 0}, meshes.thigh, meshes.shin, leg_bone, axis::forward);
    };
    figure.ik_hand_left = arm(-1);
    figure.ik_hand_right = arm(1);
    figure.ik_foot_left = leg(-1);
    figure.ik_foot_right = leg(1);

    // The limbs must be wired before the states are made, since the pose follows all four
    // references. `figure`, `hips` and `chest` are references to scene objects, so the capture
    // outlasts this call, while `seated` belongs to the loop and is copied.
    figure.anim = figure.object().add<Animator>();
    for (const bool seated : {false, true})
        figure.anim->state(seated ? "sit" : "stand", 4).loop().pose([&figure, &hips, &chest, seated](float breath) {
            pose(figure, hips, chest, seated, breath);
        });
    figure.current_anim = "stand";
    return figure;
}

}  // namespace brinehold
