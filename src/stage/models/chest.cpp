/*
 * Makes a treasure chest as meshes for body, lid and heap of gold, and as an SVG picture, and
 * draws piles of tokens as well. The boards are modelled in white and take their colour from the
 * material, so one mesh serves every kind of chest, while the brass is coloured in a slot of its
 * own. The lid has its origin on the hinge line, so turning it about that origin opens it.
 */
#include "stage/models/chest.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/base/random.h"
#include "engine/graphics/mesh_builder.h"
#include "stage/screens/kit/art.h"

namespace brinehold {
namespace {

constexpr float half_width = 0.75f, half_depth = 0.45f, body_height = 0.62f, lid_height = 0.36f;
// Shared by body and lid, so the straps line up when the lid is shut.
constexpr std::array strap_places{-0.7f, -0.36f, 0.36f, 0.7f};
constexpr std::uint32_t brass = 0xf0b545;
/// Oak, harbour blue and royal purple.
constexpr std::array<std::uint32_t, 3> board_colors{0xa9672f, 0x2f7fb8, 0x7b3fb5};

/// The lid's arch as (z, y), from the hinge forwards.
Outline arch(float margin) {
    constexpr int boards = 7;
    Outline outline;
    for (int i = 0; i <= boards; ++i) {
        // Seven boards need eight points. With a margin of 0, z runs from 0 at the hinge to -0.9
        // at the front; the straps' margin of 0.022 lifts them clear of the boards.
        const float angle = pi * float(i) / boards;
        outline.push_back(
            {-half_depth + (half_depth + margin) * std::cos(angle), (lid_height + margin) * std::sin(angle)});
    }
    return outline;
}

void model_body(MeshBuilder& m) {
    constexpr int boards = 4;
    constexpr float board = body_height / boards;
    for (int i = 0; i < boards; ++i) {
        m.color(Color::white.scaled(i % 2 ? 0.84f : 1));
        m.bevelled_box({0, board * (float(i) + 0.5f), 0}, {2 * half_width, board, 2 * half_depth}, 0.018f);
    }
    m.slot(1).color(brass);
    // The extra depth of 0.04 makes a strap stand 0.02 proud at front and back. The studs below
    // are centred on that front face, so half of each shows.
    for (const float x : strap_places) m.box({x, body_height / 2, 0}, {0.12f, body_height, 2 * half_depth + 0.04f});
    m.box({0, 0.04f, 0}, {2 * half_width + 0.06f, 0.08f, 2 * half_depth + 0.06f});
    m.box({0, body_height - 0.03f, 0}, {2 * half_width + 0.06f, 0.075f, 2 * half_depth + 0.06f});
    for (const float x : strap_places)
        for (const float y : {0.2f, 0.42f}) m.sphere({x, y, -half_depth - 0.02f}, 0.028f, 5);
    m.mirrored([&] { m.torus({half_width + 0.04f, 0.34f, 0}, axis::right, 0.12f, 0.022f, 10, 4); });
    m.extrude({{-0.14f, 0.6f}, {0.14f, 0.6f}, {0.14f, 0.38f}, {0, 0.27f}, {-0.14f, 0.38f}}, -half_depth - 0.06f,
              -half_depth);
    m.color(0x2a1a0c).disc({0, 0.47f, -half_depth - 0.065f}, -axis::forward, 0.04f, 8);
    m.box({0, 0.41f, -half_depth - 0.06f}, {0.03f, 0.1f, 0.01f});
}

void model_lid(MeshBuilder& m) {
    m.flat().color(Color::white).extrude_x(arch(0), -half_width, half_width);
    m.slot(1).color(brass);
    for (const float x : strap_places) m.extrude_x(arch(0.022f), x - 0.06f, x + 0.06f);
    m.box({0, 0.035f, -2 * half_depth}, {2 * half_width + 0.06f, 0.07f, 0.06f});
    m.bevelled_box({0, 0.06f, -2 * half_depth - 0.03f}, {0.16f, 0.2f, 0.06f}, 0.02f);
    // Dark, and 0.06 short of the lid on each side, this slab reaches slightly below the lid's
    // edge, so an open lid looks hollow.
    m.slot(0).color(Color::white.scaled(0.45f)).box({0, -0.002f, -half_depth}, {1.38f, 0.01f, 0.78f});
}

void model_treasure(MeshBuilder& m) {
    m.color(0xe5a52e).ellipsoid({0, body_height, 0}, {0.68f, 0.16f, 0.39f}, 10);
    // The fixed seed gives the same heap each time. Numbers are drawn in order, so an added draw
    // shifts all that follow.
    RandomSource scatter(7);
    for (int i = 0; i < 46; ++i) {
        const Vec2 spot = scatter.inside_unit_circle();
        // Sets the piece on the dome: a spot of (0.6, 0) has a root of 0.8 and so a height of 0.62
        // + 0.02 + 0.128 = 0.768. The spot has to stay within the unit circle, or the root would
        // be of a negative number.
        const Vec3 place{spot.x * 0.62f, body_height + 0.02f + 0.16f * std::sqrt(1 - glm::dot(spot, spot)),
                         spot.y * 0.34f};
        m.at(place, {scatter.range(-50.0f, 10.0f), 0, scatter.range(-30.0f, 30.0f)}, [&] {
            // Every ninth piece is a gem, which makes 6 of the 46, in alternating colours.
            if (i % 9 == 0)
                m.flat()
                    .color(i % 2 ? 0xff5a6a : 0x4fd1d9)
                    .lathe({{0, -0.05f}, {0.07f, 0.03f}, {0.04f, 0.07f}, {0, 0.07f}}, 6);
            else
                m.color(i % 2 ? 0xffd965 : 0xffc43d).cylinder({0, 0, 0}, {0, 0.018f, 0}, 0.062f, 7);
        });
    }
}

std::string shape(const char* path, Color fill) {
    return fmt::format(R"(<path d="{}" fill="{}"/>)", path, art::svg_color(fill));
}

Sprite draw_chest(chest_type kind) {
    const Color boards = Color::hex(board_colors.at(int(kind))), metal = Color::hex(brass), dark = boards.scaled(0.3f);
    // Later shapes cover earlier ones, so the dark outline comes first and the lock and keyhole go
    // on top of boards and straps.
    std::string svg = shape("M3 22Q3 9 15 9h18q12 0 12 13v18q0 3-3 3H6q-3 0-3-3z", dark) +
                      shape("M4.5 23Q4.5 10.5 15 10.5h18q10.5 0 10.5 12.5z", boards) +
                      shape("M4.5 25h39v16.5h-39z", boards.scaled(0.78f)) +
                      shape("M6 16.5h36v.6H6zM4.5 30.5h39v.6h-39zM4.5 36h39v.6h-39z", boards.scaled(0.52f)) +
                      shape("M10 11.5l4.5-1v31H10zM33.5 10.5l4.5 1v30h-4.5zM4.5 22h39v3h-39z", metal) +
                      shape("M19.5 19h9v9.5l-4.5 3.5l-4.5-3.5z", Color::hex(0xffe29a)) +
                      shape("M24 22a1.8 1.8 0 0 1 .8 3.4V28.5h-1.6v-3.1A1.8 1.8 0 0 1 24 22z", dark);
    if (kind != chest_type::basic) svg += shape("M24 11.5l3 3l-3 3.5l-3-3.5z", Color::hex(0xbff6ff));
    if (kind == chest_type::elite)
        svg += shape("M6 1l1 3l3 1l-3 1l-1 3l-1-3l-3-1l3-1zM42 2l.8 2.2L45 5l-2.2.8L42 8l-.8-2.2L39 5l2.2-.8z",
                     Color::white);
    return art::drawing(svg, 48, 256);
}

Sprite draw_token_pile(int stacks) {
    std::string svg;
    for (int stack = 0; stack < stacks; ++stack) {
        // Centres the row on 32, half the drawing's width: three stacks stand at 13, 32 and 51,
        // two at 22.5 and 41.5.
        const float x = 32 + (float(stack) - float(stacks - 1) / 2) * 19;
        // Three heights are listed, so at() throws for a fourth stack.
        const int height = std::array{4, 7, 5}.at(stack);
        for (int i = 0; i < height; ++i) {
            // Drawn from the bottom up, so each token covers part of the one below. The light face
            // lies 2.5 above the dark edge.
            svg += fmt::format(R"(<ellipse cx="{0}" cy="{1}" rx="10" ry="4.5" fill="#1d4f9c"/>)"
                               R"(<ellipse cx="{0}" cy="{2}" rx="10" ry="4.5" fill="#3f8cf0"/>)"
                               R"(<ellipse cx="{0}" cy="{2}" rx="6.5" ry="2.6" fill="none" stroke="#dcecff"/>)",
                               x, 40 - 4 * i, 37.5f - 4 * float(i));
        }
    }
    return art::drawing(svg, 64, 240);
}

}  // namespace

MeshPtr chest_body_mesh() { return make_mesh(model_body); }
MeshPtr chest_lid_mesh() { return make_mesh(model_lid); }
MeshPtr chest_treasure_mesh() { return make_mesh(model_treasure); }

MaterialPtr chest_material(chest_type kind) {
    return lit_material(Color::hex(board_colors.at(int(kind))), kind == chest_type::basic ? 0.15f : 0.5f);
}

Sprite chest_picture(chest_type kind) { return draw_chest(kind); }
Sprite token_pile_picture(int stacks) { return draw_token_pile(stacks); }

}  // namespace brinehold
