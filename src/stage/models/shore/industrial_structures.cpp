/*
 * Describes the working structures of the shore and the sea. Each public function returns a
 * `StructureModel`: a `build` callback that draws into a mesh builder in the colour it is given,
 * together with plain figures such as a radius, solid areas and lamp positions. Those figures are
 * not worked out from the drawing, so a change of shape has to be carried over to them by hand.
 * The fronts face -z, and the helpers above share the pieces that several structures need.
 */
#include <array>

#include "stage/models/shore/parts.h"
#include "stage/models/shore/structures.h"

namespace brinehold::shore {

namespace {

void container(MeshBuilder& m, Vec3 foot, Color color) {
    m.color(color).box(foot + Vec3{0, 1.3f, 0}, {6, 2.55f, 2.4f}).color(color.scaled(0.78f));
    // Seven ribs, from -2.4 to 2.4. The limit of 2.5 leaves room for rounding in the sum, which
    // could otherwise drop the last one.
    for (float x = -2.4f; x < 2.5f; x += 0.8f) panel(m, foot + Vec3{x, 1.3f, -1.2f}, {0.25f, 2.2f});
}

/// A white block of cabins with rows of windows all round.
void cabin_block(MeshBuilder& m, Vec3 foot, Vec2 size, int decks) {
    constexpr float deck_height = 2.9f;
    m.at(foot, [&] {
        m.color(white).tapered_box(Vec3{0}, size, size, deck_height * float(decks));
        m.color(steel).box({0, deck_height * float(decks), 0}, {size.x + 1, 0.3f, size.y + 1});
        for (int side = 0; side < 4; ++side) {
            // A quarter turn swaps width and depth. For a size of 17 by 9, the front gets 6
            // windows at 8.5 / 2... of its depth, and the sides 3 windows each at 8.5 from the
            // middle.
            const Vec2 face = side % 2 ? Vec2{size.y, size.x} : size;
            m.at(Vec3{0}, {0, 90 * float(side), 0}, [&] {
                for (int deck = 0; deck < decks; ++deck)
                    window_row(m, {0, 1.7f + deck_height * float(deck), -face.y / 2}, face.x, int(face.x / 2.8f),
                               {1.4f, 0.9f});
            });
        }
    });
}

/// A cab with a lattice jib that leans out to the front.
void slewing_jib(MeshBuilder& m, Color color, float length) {
    // The 0.707 factors are the sine and cosine of the 45 degrees by which the lattice is tilted
    // below. The head is worked out separately because the cables are drawn outside that tilt, so
    // the angle must be changed in both places.
    const Vec3 heel{0, 1, -2}, head = heel + Vec3{0, 0.707f, -0.707f} * length, mast{0, 9, 2};
    m.color(color).tapered_box({0, 0, 1}, {4.4f, 7}, {4, 6}, 3.6f);
    m.at(heel, {-45, 0, 0}, [&] { lattice(m, 2, 0.6f, length, 7, 0.28f); });
    strut(m, {0, 3, 2.5f}, mast, 0.45f);
    window(m, {0, 2.2f, -2.45f}, {3, 1.3f});
    strut(m.color(iron), mast, head, 0.12f);
    strut(m, head, head - axis::up * 10.0f, 0.1f);
    m.box({0, 1.4f, 5}, {3.8f, 2.4f, 1.6f}).color(red).box(head - axis::up * 10.5f, {0.6f, 1.1f, 0.6f});
}

void platform_legs(MeshBuilder& m, Color color) {
    // One corner is drawn and repeated by quarter turns, so each brace and rail here stands for
    // four sides.
    m.radial(4, [&] {
        m.color(color).cone({14, -4, 14}, {13, 15, 13}, 2.3f, 1.9f, 8);
        // Slightly wider than the leg, so that the dark band shows outside it. The colour is then
        // set back for the braces.
        m.color(tar).cylinder({14, -4, 14}, {13.75f, 1.6f, 13.75f}, 2.4f, 8).color(color);
        m.mirrored([&] { strut(m, {13.6f, 3, 13.6f}, {0, 14.5f, 13}, 0.8f); });
        strut(m, {-13.6f, 3, 13.6f}, {13.6f, 3, 13.6f}, 0.8f);
        strut(m.color(yellow), {-19, 18.3f, 19}, {19, 18.3f, 19}, 0.16f);
    });
    // The top of this slab is at 16 + 1.1 = 17.1, which is where `oil_platform` starts its deck.
    m.color(slate).box({0, 16, 0}, {38, 2.2f, 38});
    // The stair down to the landing.
    m.color(yellow).beam({-19, 1, -18}, {-19.6f, 16, 2}, {1.6f, 0.4f});
}

// Only one side of the hull is described, from the bow at -52 to the stern at 46, and mirrored for
// the other.
void ship_hull(MeshBuilder& m, Color color) {
    struct Station {
        float z, half_beam, sheer;
    };
    constexpr std::array<Station, 6> stations{
        {{-52, 0.1f, 10}, {-44, 4.6f, 9.2f}, {-32, 8, 8}, {-18, 9, 7}, {34, 9, 7}, {46, 7.6f, 7.4f}}};
    // One lengthwise line of the hull, at a share of the height from the bottom at -2 (0) to the
    // sheer (1). Neighbouring plates use the same share, so that their edges meet.
    const auto strake = [&](float share) {
        Path row;
        for (const auto& [z, half_beam, sheer] : stations) {
            // Slants the bow. At z = -52 the bottom is drawn back by 32 * 0.22 = 7.04, to about
            // -45, while the sheer stays where it is.
            const float rake = z < -20 ? (1 - share) * (-20 - z) * 0.22f : 0;
            row.emplace_back(half_beam, lerp(-2, sheer, share), z + rake);
        }
        return row;
    };
    // Despite its name this runs along the middle of the deck. At 0.92 of the height, it leaves
    // the topmost plating standing as a bulwark, which is seen from both sides.
    Path keel_line = strake(0.92f);
    for (Vec3& point : keel_line) point.x = 0;
    m.mirrored([&] {
        m.color(red).sheet({strake(0), strake(0.32f)}, axis::right);
        m.color(color).sheet({strake(0.32f), strake(0.86f)}, axis::right);
        m.color(white).two_sided([&] { m.sheet({strake(0.86f), strake(1)}, axis::right); });
        m.color(0x4f7d66).sheet({strake(0.92f), keel_line}, axis::up);
        // After the quarter turn the row is centred on z = 8 and reaches from -17 to 33, within
        // the straight part of the hull where the half beam is 9.
        m.at(Vec3{0}, {0, 90, 0}, [&] { window_row(m, {-8, 4.4f, -9}, 50, 12, {0.5f, 0.5f}); });
    });
    // Closes the open stern. Its width of 15.2 and its top at 7.4 match the last station.
    m.color(color).box({0, 2.7f, 45.8f}, {15.2f, 9.4f, 0.4f}).color(rust).box({0, 3, 46}, {5, 8, 0.4f});
}

}  // namespace

StructureModel harbour_crane() {
    const auto build = [](MeshBuilder& m, Color color) {
        lattice(m.color(color), 8, 4, 13, 3, 0.6f);
        m.radial(4, [&] { m.color(iron).box({4, 0.4f, 4}, {1.8f, 0.8f, 1}); });
        m.at({0, 13, 0}, [&] { slewing_jib(m, color, 27); });
    };
    // The jib's head comes to about 20.1 above its base, which stands at 13, so the lamp sits just
    // over it.
    return {.build = build, .radius = 7, .lamps = {{0, 33.5f, -21}}};
}

StructureModel warehouse() {
    const auto build = [](MeshBuilder& m, Color color) {
        for (const float x : {-14.0f, 0.0f, 14.0f}) {
            m.at({x, 0, 0}, [&] {
                gabled_hall(m, {14, 8, 26}, 3.4f, color, slate);
                panel(m.color(white), {0, 2.6f, -13}, {6.6f, 5.2f});
                // Set 0.06 in front of the white panel, which is left showing as a frame.
                panel(m.color(color.scaled(0.6f)), {0, 2.45f, -13.06f}, {6, 4.9f});
                window_row(m, {0, 7, -13}, 9, 3, {2, 1});
            });
        }
    };
    return {build, 27};
}

StructureModel cannery() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.at(Vec3{0}, {0, 90, 0}, [&] { gabled_hall(m, {22, 11, 44}, 4.5f, color, slate); });
        m.at({0, 0, -3}, [&] { gabled_hall(m, {11, 15, 19}, 3.5f, color.scaled(1.1f), slate); });
        // Each row covers x from 6.2 to 21.2, clear of the front wing, whose walls are at 5.5.
        for (const float y : {2.6f, 7.6f}) m.mirrored([&] { window_row(m, {13.7f, y, -11}, 15, 4, {2, 2.8f}); });
        window_row(m, {0, 11.5f, -12.5f}, 9, 3, {1.6f, 2.6f});
        panel(m.color(navy), {0, 2.6f, -12.5f}, {5.5f, 5.2f});
        awning(m, {0, 6.4f, -12.5f}, 9, 3, navy);
        m.at({16, 0, 8}, [&] {
            m.color(color.scaled(0.85f)).lathe({{2.4f, 0}, {1.4f, 34}}, 8);
            // The chimney's radius is about 1.55 at this height, so the band stands a little proud
            // of it.
            m.color(white).lathe({{1.62f, 29}, {1.55f, 31.5f}}, 8);
        });
        m.at({-15, 13, 0}, [&] {
            lattice(m.color(iron), 4.5f, 3.5f, 7, 2, 0.3f);
            m.color(timber).lathe({{0, 7}, {2.8f, 7}, {2.8f, 11.5f}, {0, 13.2f}}, 8);
        });
    };
    return {build, 28};
}

StructureModel containers() {
    const auto build = [](MeshBuilder& m, Color color) {
        // Seeded from the colour, so that a given colour brings the same stacks each time. Adding
        // or reordering draws would change them.
        RandomSource dice(std::uint64_t(color.r * 100));
        // The structure's own colour is listed twice to give it a larger share.
        const std::array colors{color, color, orange, white, navy, rust};
        for (const float x : {-6.4f, 0.0f, 6.4f})
            for (const float z : {-2.8f, 0.0f, 2.8f})
                for (int level = dice.range(0, z < 0 ? 2 : 3); level >= 0; --level)
                    container(m, {x, 2.6f * float(level), z}, dice.pick(colors));
    };
    return {build, 12};
}

StructureModel storage_tanks() {
    const auto build = [](MeshBuilder& m, Color color) {
        for (const Vec2 tank : {Vec2{-6, 11}, Vec2{6, 8}}) {
            m.at({tank.x, 0, 0}, [&] {
                m.color(color).lathe({{5.2f, -3}, {5.2f, tank.y}, {0, tank.y + 1.4f}}, 12);
                m.color(red).lathe({{5.3f, tank.y - 2.4f}, {5.3f, tank.y - 1.4f}}, 12);
                strut(m.color(iron), {-3, 0, -4.9f}, {2, tank.y, -5.2f}, 0.4f);
            });
        }
    };
    return {build, 13};
}

StructureModel oil_platform() {
    const auto build = [](MeshBuilder& m, Color color) {
        platform_legs(m, color);
        m.at({0, 17.1f, 0}, [&] {
            cabin_block(m, {9, 0, -9}, {16, 14}, 3);
            m.color(green).cylinder({14, 10, -15}, {14, 10.6f, -15}, 10, 8);
            m.color(yellow).torus({14, 10.6f, -15}, axis::up, 6, 0.25f, 12, 3);
            m.at({-5, 0, 6}, [&] {
                m.color(steel).box({0, 2.5f, 0}, {13, 5, 13});
                m.at({0, 5, 0}, [&] { lattice(m.color(white), 10, 5, 22, 4, 0.55f); });
                // Stands on the lower lattice, whose top is at 5 + 22 = 27.
                m.at({0, 27, 0}, [&] { lattice(m.color(red), 5, 2, 14, 4, 0.5f); });
                m.color(red).box({0, 42, 0}, {3.2f, 2, 3.2f});
            });
            m.at({-13, 2, -13}, {0, 40, 0}, [&] { slewing_jib(m, color, 20); });
            m.color(iron).cylinder({-13, 0, -13}, {-13, 2, -13}, 1.6f);
            for (const float z : {5.0f, 10.0f, 15.0f}) m.color(white).cylinder({7, 2, z}, {17, 2, z}, 2);
            m.at({17, 0, 17}, {35, 45, 0}, [&] { lattice(m.color(steel), 2.4f, 0.7f, 26, 6, 0.3f); });
            // The tip of the boom: 26 long and 35 degrees off upright, it rises 21.3 and goes out
            // 10.5 in both x and z from 17.
            m.slot(glass_slot).color(Color::white).sphere({27.5f, 21.5f, 27.5f}, 0.7f, 5);
        });
    };
    // Lamps are in the structure's coordinates, so the deck's 17.1 is included: the flare at 21.5
    // gets its lamp at 39. The solid area follows the legs at the water, not the wider deck above.
    return {.build = build,
            .radius = 26,
            .solids = {{{-16.5f, -16.5f}, {16.5f, 16.5f}}},
            .lamps = {{-5, 61, 6}, {27.5f, 39, 27.5f}, {-19, 19, -19}, {19, 19, 19}, {-19, 19, 19}, {0, 19, -19}}};
}

StructureModel factory_ship() {
    const auto build = [](MeshBuilder& m, Color color) {
        ship_hull(m, color);
        cabin_block(m, {0, 6.3f, -12}, {15, 22}, 2);
        // Two decks of 2.9 on a foot of 6.3 end at 12.1, so this block starts just above them.
        cabin_block(m, {0, 12.2f, -16}, {17, 9}, 1);
        m.color(yellow).tapered_box({0, 12, -4}, {4.5f, 6}, {3.4f, 4.4f}, 7, {0, 1});
        m.color(iron).box({0, 19.4f, -3}, {3.5f, 0.9f, 4.5f});
        m.at({0, 15.2f, -16}, [&] { lattice(m.color(white), 2.4f, 0.5f, 11, 3, 0.22f); });
        strut(m.color(white), {0, 8, -40}, {0, 20, -40}, 0.5f);
        // Each pair is a place along z and a height.
        for (const Vec2 gantry : {Vec2{18, 21}, Vec2{41, 18}}) {
            m.color(orange).box({0, gantry.y, gantry.x}, {14, 1.4f, 1.6f});
            m.mirrored([&] { strut(m, {7.2f, 6, gantry.x}, {6.2f, gantry.y, gantry.x}, 1.3f); });
        }
        strut(m.color(iron), {0, 21.5f, 18}, {0, 26, -16}, 0.1f);
        m.color(green).cylinder({-4, 8.6f, 28}, {4, 8.6f, 28}, 2.3f);
        m.mirrored([&] {
            m.color(steel).cylinder({4, 8.6f, 28}, {4.3f, 8.6f, 28}, 3);
            m.color(orange).ellipsoid({8, 10, 3}, {1.3f, 1.3f, 3.6f}, 6);
        });
        container(m, {0, 6.3f, 9}, white);
    };
    return {.build = build,
            .radius = 52,
            .solids = {{{-9, -44}, {9, 46}}},
            .lamps = {{0, 26.5f, -16}, {0, 20.3f, -40}, {-6, 20, 17}, {6, 20, 17}, {0, 17, 40}}};
}

}  // namespace brinehold::shore
