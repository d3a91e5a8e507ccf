/*
 * Builds the hidden set on which a chest is opened: a jetty, the chest with its animations, the
 * lights and a camera of its own. Everything hangs under the loot scene, so hiding or showing that
 * one object switches the whole set. The loot scene also receives the materials, renderers,
 * animator and spotlight, through which the chest can be changed and played later. The origin of
 * the deck is the top of its boards, and the chest stands there.
 */
#include <vector>

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/animator.h"
#include "engine/scene/bind.h"
#include "game/career/loot_scene.h"
#include "game/core/game_manager.h"
#include "stage/models/chest.h"
#include "stage/world/cameras.h"
#include "stage/world/career_sets.h"

namespace brinehold {
namespace {

/// Above the worst sea.
constexpr float deck_height = 3;

void add_barrel(MeshBuilder& m, Vec3 base) {
    m.at(base, [&] {
        // The profile is pairs of radius and height. At 0.2 and 0.7 the staves are about 0.353
        // from the axis, so the hoops at 0.355 lie half sunk in the wood.
        m.color(0x8a5a30).lathe({{0, 0}, {0.3f, 0}, {0.38f, 0.3f}, {0.38f, 0.6f}, {0.3f, 0.9f}, {0, 0.88f}}, 12);
        for (const float y : {0.2f, 0.7f}) m.color(0x3a4046).torus({0, y, 0}, axis::up, 0.355f, 0.022f, 12, 4);
    });
}

void model_jetty(MeshBuilder& m) {
    for (int i = 0; i < 20; ++i) {
        // The remainder runs 0, 3, 2, 1, so the boards repeat four tones, 0.82, 1, 0.94 and 0.88,
        // and neighbours always differ.
        m.color(Color::hex(0xb08a5c).scaled(0.82f + 0.06f * float(i * 7 % 4)));
        // Boards 0.34 wide at steps of 0.36 leave gaps of 0.02. Their tops are at 0.
        m.box({0, -0.05f, 1.5f - 0.36f * float(i)}, {5.2f + 0.06f * float(i % 3), 0.1f, 0.34f});
    }
    // A dark slab right under the boards, which closes the gaps from below.
    m.color(0x3a2a1c).box({0, -0.2f, -2}, {5, 0.2f, 7});
    m.mirrored([&] {
        for (const float z : {1.5f, -1.8f}) {
            // The foot is 6 below the deck, which itself stands at 3, so the posts end below the
            // level of the sea.
            m.color(0x6b4a2f).cylinder({2.55f, -6, z}, {2.55f, 0.8f, z}, 0.17f, 9);
            for (const float y : {0.45f, 0.52f}) m.color(0xd9c79a).torus({2.55f, y, z}, axis::up, 0.18f, 0.035f, 10, 4);
        }
    });
    add_barrel(m, {-1.85f, 0, 1});
    m.at({1.8f, 0, 0.9f}, {0, 20, 0}, [&] {
        m.color(0x9a7443).bevelled_box({0, 0.28f, 0}, {0.75f, 0.56f, 0.6f}, 0.03f);
        m.color(0x2f353a)
            .cylinder({0, 0.56f, 0}, {0, 0.61f, 0}, 0.12f)
            .cone({0, 0.83f, 0}, {0, 0.95f, 0}, 0.14f, 0.02f);
        // The lantern's glass uses the second slot, which build_chest_set fills with the emissive
        // material.
        m.slot(1).color(0xffd98a).cylinder({0, 0.61f, 0}, {0, 0.83f, 0}, 0.09f);
    });
    for (int turn = 0; turn < 3; ++turn)
        m.color(0xd9c79a).torus({-1.6f, 0.04f + 0.07f * float(turn), -0.4f}, axis::up, 0.3f - 0.02f * float(turn),
                                0.04f, 14, 5);
}

ParticleSystem& add_glitter(Object& chest) {
    auto& glitter = chest.add_child("glitter", {0, 0.75f, 0}).add<ParticleSystem>();
    glitter.burst_count = 70;
    glitter.rate = 45;
    glitter.duration = 2;
    glitter.box = {1.1f, 0.1f, 0.5f};
    glitter.speed = {1.5f, 4.2f};
    glitter.gravity = 3.5f;
    glitter.lifetime = {1, 1.8f};
    glitter.size = {0.06f, 0.16f};
    glitter.start_color = Color::hex(0xffd24a);
    // The alpha of 0 lets the sparks fade out at the end of their life.
    glitter.end_color = Color::hex(0xffa030, 0);
    glitter.lit = false;
    return glitter;
}

/// "enter" drops the chest on the boards; "open" rattles it and throws the lid back.
Animator& animate(Object& chest, Object& lid, loot_scene& loot) {
    auto& glow = chest.add_child("glow", {0, 1.3f, -0.3f}).add<Light>(Light::Type::point, Color::hex(0xffc95c), 5);
    ParticleSystem& glitter = add_glitter(chest);

    auto& animator = chest.add<Animator>();
    // The setters outlive this call. They capture references to the scene's own objects, not to
    // locals, so chest, lid and glow must last as long as the animator.
    const auto height = animator.channel([&chest](float y) { chest.set_local_position({0, y, 0}); });
    // Each call replaces the whole rotation, so the chest's standing yaw of -14 has to be repeated
    // here.
    const auto rock = animator.channel([&chest](float angle) { chest.set_local_euler({0, -14, angle}); });
    const auto swing = animator.channel([&lid](float angle) { lid.set_local_euler({angle, 0, 0}); });
    const auto shine = animator.channel([&glow](float value) { glow.intensity = value; });
    // Key times are fractions of the state's length. A bounce-out curve first touches its end at 1
    // / 2.75, about 0.364, so the sound at 0.36 falls on the first impact.
    animator.state("enter", 0.9f).keys(height, {{0, 3}, {1, 0, Ease::out_bounce}}).at(0.36f, BIND(loot, open_sfx));
    // At a length of 2, the rattle ends at 0.48, or 0.96 into the state, and the lid starts at
    // that moment. The glitter follows at 0.52, once the lid has begun to part from the body.
    animator.state("open", 2)
        .keys(rock, {{0, 0}, {0.08f, 3}, {0.16f, -4}, {0.24f, 5}, {0.32f, -6}, {0.4f, 6}, {0.48f, 0}})
        .keys(height, {{0.4f, 0}, {0.52f, 0.22f}, {0.7f, 0, Ease::out_bounce}})
        .keys(swing, {{0.48f, 0}, {0.78f, 105, Ease::out_back}})
        .keys(shine, {{0.48f, 0}, {0.62f, 0.7f}, {1, 0.25f}})
        .at(0.52f, BIND(glitter, play));
    return animator;
}

void add_chest(Object& deck, loot_scene& loot) {
    loot.material_basic = chest_material(chest_type::basic);
    loot.material_pro = chest_material(chest_type::pro);
    loot.material_elite = chest_material(chest_type::elite);
    const MaterialPtr metal = lit_material(Color::white, 0.45f);

    Object& chest = deck.add_child("chest");
    MeshRenderer& body = add_model(chest, "body", chest_body_mesh());
    // The lid's origin is placed at the hinge, so turning the object swings it open about that
    // edge.
    MeshRenderer& lid = add_model(chest, "lid", chest_lid_mesh(), plain_material(), chest_hinge);
    for (MeshRenderer* part : {&body, &lid}) {
        // The first slot is the one that differs between chest types, and it starts as basic. Both
        // parts go into loot.renderers so they can be changed together; the treasure is plain
        // metal and stays out.
        part->materials = {loot.material_basic, metal};
        loot.renderers.emplace_back(part);
    }
    add_model(chest, "treasure", chest_treasure_mesh(), metal);
    loot.anim = animate(chest, lid.object(), loot);
}

}  // namespace

void build_chest_set(Stage& stage) {
    auto& loot = stage.single<loot_scene>();
    stage.single<GameManager>().loot_scene = loot;
    loot.hide();

    Object& deck = loot.object().add_child("jetty", {0, deck_height, 0});
    deck.set_local_euler({0, 90, 0});
    deck.add<MeshRenderer>(make_mesh(model_jetty),
                           std::vector{plain_material(), emissive_material(Color::hex(0xffc878))});
    add_chest(deck, loot);

    Object& lamp = deck.add_child("spotlight", {-1, 4.5f, -3.5f});
    // Aims at a position in the world, so the deck must already be in place and turned.
    lamp.look_at(deck.position());
    auto& spot = lamp.add<Light>(Light::Type::spot, Color::hex(0xfff1d8), 16);
    spot.spot_angle = 38;
    spot.intensity = 0.45f;
    loot.spot_light = lamp;

    // Wherever the sun stands, the chest's face is lit.
    deck.add_child("fill light", {1, 1.2f, -4}).add<Light>(Light::Type::point, Color::hex(0xffe2b8), 14).intensity =
        0.4f;

    auto& view = deck.add_child("camera", {0, 1.9f, -4.3f}).add<VirtualCamera>();
    view.priority = camera_priority::set;
    view.lens.field_of_view = 44;
    view.look_at = deck;
    // Aims above the boards, at the chest and not at its foot.
    view.look_offset = {0, 0.75f, 0};
}

}  // namespace brinehold
