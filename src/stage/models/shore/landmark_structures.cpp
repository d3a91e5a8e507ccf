/*
 * Describes the landmarks, from towers and ruins to natural rock, as `StructureModel` values whose
 * `build` callbacks draw them. Rock is made by lofting through rough rings, with a painter that
 * colours each face by its height and slope. The random sources in the rocks and the stone ring
 * have fixed seeds and are passed on by reference, so the order of the draws decides the shape.
 * Solid areas, lamps and the like are given beside the drawing and have to be kept in step with
 * it.
 */
#include <cmath>

#include "stage/models/shore/parts.h"
#include "stage/models/shore/structures.h"

namespace brinehold::shore {

namespace {

/// Weathered rock in layers: dark at the tide line, and turfed wherever it is level.
MeshBuilder& paint_crag(MeshBuilder& m, Color color) {
    return m.flat().paint_faces([color](Vec3 at, Vec3 normal) {
        // Tested first, so that level ledges near the water stay bare.
        if (at.y < 2.5f) return dark_rock;
        // The limit of 0.72 turfs faces up to about 44 degrees from level. Height is divided by
        // far less than x, so the shade changes quickly upwards and slowly sideways, which gives
        // the layers.
        return normal.y > 0.72f ? grass : color.scaled(1 + 0.13f * noise({at.y / 3, at.x / 30}));
    });
}

/// A rough ring about `centre`, in the plane of `across` and z.
Path crag_ring(Vec3 centre, Vec3 across, float radius, RandomSource& dice) {
    constexpr int corners = 7;
    Path ring;
    // The first corner is not repeated at the end. Every corner takes one draw, so a ring uses
    // seven.
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * float(i) / corners;
        ring.push_back(centre +
                       (across * std::cos(angle) + axis::forward * std::sin(angle)) * radius * dice.range(0.8f, 1.2f));
    }
    return ring;
}

void stack(MeshBuilder& m, Vec3 foot, float radius, float height, Color color, RandomSource& dice) {
    std::vector<Path> rings;
    // Each pair is a share of the radius and a share of the height. With a radius of 14 and a
    // height of 68, the first ring is about 21 wide from its centre at -6.8, below the water, and
    // the last is 2.8 at the top.
    for (const Vec2 level : {Vec2{1.5f, -0.1f}, {1.15f, 0.08f}, {0.85f, 0.3f}, {0.9f, 0.6f}, {0.7f, 0.92f}, {0.2f, 1}})
        rings.push_back(crag_ring(foot + axis::up * (level.y * height), axis::right, level.x * radius, dice));
    paint_crag(m, color).loft(rings);
}

void skerries(MeshBuilder& m, float spread, int count, RandomSource& dice) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at = dice.inside_unit_circle() * spread;
        boulder(m, {at.x, -0.5f, at.y}, Vec3{dice.range(2.0f, 5.0f)}, dark_rock, dice);
    }
}

void battlements(MeshBuilder& m, float width, float top, int merlons) {
    // Merlons and the gaps between them are equally wide: 4 merlons have 3 gaps, so a width of 15
    // is cut into 7 steps of 2.14. The row starts and ends with a merlon.
    const float step = width / float(2 * merlons - 1);
    for (int i = 0; i < merlons; ++i) m.box({step * (float(2 * i) + 0.5f) - width / 2, top + 0.7f, 0}, {step, 1.4f, 1});
}

}  // namespace

StructureModel lighthouse_tower() {
    // The height that the wall, lantern and beacon are all measured from.
    constexpr float gallery = 30;
    const auto build = [](MeshBuilder& m, Color color) {
        constexpr int bands = 5;
        // The radius and height where a band begins. Band 2 starts at a radius of 3.84 and a
        // height of 12.9, and band 5 is the top of the wall.
        const auto wall = [](int band) { return lerp(Vec2{4.6f, 1.5f}, Vec2{2.7f, gallery}, float(band) / bands); };
        // The ground is drawn more coarsely from afar, and would otherwise leave the tower in the air.
        m.color(rock).lathe({{45, -45}, {16, -4}, {0, -1}}, 6);
        m.color(stone).lathe({{7.5f, -12}, {6, 1.5f}, {0, 1.5f}}, 10);
        for (int i = 0; i < bands; ++i) m.color(i % 2 ? color : white).lathe({wall(i), wall(i + 1)}, 10);
        m.color(iron).lathe({{2.7f, gallery - 1}, {4.2f, gallery}, {4.2f, gallery + 0.4f}, {0, gallery + 0.4f}}, 10);
        m.torus({0, gallery + 1.5f, 0}, axis::up, 4.1f, 0.08f, 10, 3);
        m.radial(5, [&] { strut(m, {0, gallery, 2.2f}, {0, gallery + 4, 2.2f}, 0.22f); });
        m.color(color).lathe(
            {{2.9f, gallery + 3.8f}, {1.6f, gallery + 5.5f}, {0.2f, gallery + 6.2f}, {0, gallery + 8}});
        // The wall narrows by 0.2 over those 3 units, so the added 0.1 leaves the window 0.1
        // outside it. These are all white bands.
        for (const int i : {0, 2, 4}) window(m, {0, wall(i).y + 3, 0.1f - wall(i).x}, {0.8f, 1.5f});
        RandomSource dice;
        m.at({11, 0.5f, 2}, [&] { house(m, {white, color, color, 10, 7}, dice); });
        m.slot(glass_slot).color(Color::white).lathe({{2.1f, gallery}, {2.1f, gallery + 4}}, 10);
    };
    return {.build = build, .radius = 17, .solids = {{{-7, -7}, {16, 7}}}, .beacon = Vec3{0, gallery + 2.2f, 0}};
}

StructureModel keep() {
    const auto build = [](MeshBuilder& m, Color color) {
        // Begins at -10 and is 36 high, so its top is at 26, where the battlements stand.
        m.color(color).tapered_box({0, -10, 4}, Vec2{17}, Vec2{15}, 36);
        m.at({0, 0, 4}, [&] {
            m.radial(4, [&] {
                m.color(color).at({0, 0, -7}, [&] { battlements(m, 15, 26, 4); });
                for (const Vec2 slit : {Vec2{-3, 21}, {3, 21}, {0, 14}})
                    panel(m.color(iron), {slit.x, slit.y, -7.9f}, {1, 2.8f});
            });
        });
        // The front wall, cut off in a ragged line past x = 4. The battlements below are 24 wide
        // about -9, which keeps them on the part that is still level.
        m.color(color.scaled(0.9f))
            .extrude({{-22, -12}, {-22, 9}, {4, 9}, {7, 5}, {10, 6}, {13, 2}, {17, 7}, {22, 8}, {22, -12}}, -15, -13);
        m.at({-9, 0, -14.5f}, [&] { battlements(m, 24, 9, 6); });
        m.mirrored([&] { m.box({22, -2, 0}, {2, 19, 28}); });
        panel(m.color(iron), {-5, 2, -15}, {4, 7});
        for (const Vec2 tower : {Vec2{-22, 17}, {22, 12}})
            m.at({tower.x, 0, -14}, [&] {
                m.flat().color(color).lathe({{5.4f, -12}, {4.4f, tower.y}, {5.2f, tower.y + 2}, {0, tower.y + 2}}, 8);
            });
        // Only the left tower has a roof, set on its rim at 17 + 2.
        m.at({-22, 19, -14}, [&] { m.flat().color(slate).lathe({{5.6f, 0}, {0, 8}}, 8); });
    };
    return {build, 32};
}

StructureModel stone_ring() {
    const auto build = [](MeshBuilder& m, Color color) {
        RandomSource dice(3);
        m.radial(7, [&] {
            // Drawn once for the pair, outside the mirroring, so that both stones are equally high
            // and the lintel lies level on them.
            const float height = dice.range(11.0f, 14.0f);
            m.color(color.scaled(dice.range(0.85f, 1.1f)));
            m.mirrored([&] { m.tapered_box({3.6f, -6, 22}, {4.4f, 3.2f}, {3, 2.2f}, height + 6); });
            // The lintel's underside is 0.2 below the stones' tops, which leaves no gap.
            if (dice.value() < 0.7f) m.bevelled_box({0, height + 1, 22}, {12, 2.4f, 3}, 0.5f);
        });
        m.color(color).tapered_box({0, -5, 0}, {5, 4}, {2, 1.5f}, 26, {1, 0});
    };
    return {build, 26};
}

StructureModel sea_arch() {
    const auto build = [](MeshBuilder& m, Color color) {
        constexpr int steps = 12;
        RandomSource dice(5);
        std::vector<Path> rings;
        for (int i = 0; i <= steps; ++i) {
            const float angle = pi * float(i) / steps;
            const Vec3 outward{std::cos(angle), std::sin(angle), 0};
            // The middle of the arch rises from -4 at the feet to 50 at the crown. Rounding can
            // put the sine at the far end just below zero, and a fractional power of that is not a
            // number, hence the `abs`.
            const Vec3 centre{34 * outward.x, 54 * std::pow(std::abs(outward.y), 0.8f) - 4, 0};
            // Turning each ring to face outwards keeps the cross-section square to the curve. The
            // radius falls from 15 at the feet to 8.5 at the crown.
            rings.push_back(crag_ring(centre, outward, lerp(15, 8.5f, outward.y), dice));
        }
        paint_crag(m, color).loft(rings);
        stack(m, {-56, 0, 4}, 17, 44, color, dice);
        stack(m, {70, 0, -6}, 7, 22, color, dice);
    };
    // Separate areas leave the opening under the arch free, from x = -20 to 20.
    return {build, 80, {{{-76, -16}, {-20, 22}}, {{20, -14}, {48, 14}}, {{62, -14}, {78, 2}}}};
}

StructureModel sea_stacks() {
    const auto build = [](MeshBuilder& m, Color color) {
        RandomSource dice(8);
        stack(m, {-40, 0, 0}, 12, 48, color, dice);
        stack(m, {0, 0, 4}, 14, 68, color, dice);
        stack(m, {36, 0, -2}, 9, 36, color, dice);
        // The stretch turns the circle of skerries into an oval that reaches 50 along x and 20
        // along z, and widens the rocks with it.
        m.at(Vec3{0}, Vec3{0}, {2.5f, 1, 1}, [&] { skerries(m, 20, 9, dice); });
    };
    return {build, 56, {{{-55, -17}, {48, 21}}}};
}

StructureModel wreck() {
    const auto build = [](MeshBuilder& m, Color color) {
        // A four-cornered cross-section. The bottom is narrower and its z is drawn towards 0, so
        // the bow at -22 slants back to about -20.2 below.
        const auto frame = [](float z, float half, float top) {
            return Path{{-half, top, z}, {half, top, z}, {half * 0.8f, -4, z * 0.92f}, {-half * 0.8f, -4, z * 0.92f}};
        };
        m.flat().paint_faces([color](Vec3 at, Vec3 normal) {
            return normal.y > 0.8f ? timber : color.scaled(0.9f + 0.3f * noise({at.x / 4, at.z / 4}));
        });
        // The hull lies in two parts, each tilted its own way. Both are 6 in half width at the
        // break, and the bare ribs stick out past it.
        m.at({0, 1, -16}, {13, 0, 16}, [&] {
            m.loft({frame(-22, 0.2f, 8), frame(-15, 4.2f, 7), frame(-6, 6, 6), frame(3, 6, 6), frame(10, 6, 6)});
            strut(m.color(tar), {0, 6, -6}, {0, 24, -6}, 0.6f);
            strut(m, {-5, 19, -6}, {5, 18, -6}, 0.35f);
            m.mirrored([&] {
                for (const float z : {11.5f, 13.5f, 15.5f}) strut(m, {5, -2, z}, {6, 6, z}, 0.4f);
            });
        });
        m.at({2, -2, 18}, {-6, 14, -12}, [&] {
            m.loft({frame(-10, 6, 6), frame(0, 6, 6), frame(10, 5.6f, 6), frame(16, 3.5f, 6.5f)});
            m.color(0xcdbfa4).box({0, 8.5f, 3}, {8, 5, 10}).color(iron).cylinder({0, 11, 5}, {0, 19, 6}, 1.7f);
            for (const float x : {-2.5f, 0.0f, 2.5f}) panel(m, {x, 9.5f, -2}, {1.4f, 1.1f});
        });
        RandomSource dice(2);
        m.at(Vec3{0}, Vec3{0}, {1, 1, 2.4f}, [&] { skerries(m, 14, 12, dice); });
    };
    return {build, 40, {{{-11, -36}, {12, 35}}}};
}

StructureModel wind_turbine() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.color(color).lathe({{2.8f, -6}, {2.8f, 8}, {4.4f, 8.6f}, {0, 8.8f}}, 8);
        m.color(white).lathe({{2.3f, 8}, {1.3f, 64}}, 8).bevelled_box({0, 65, 1.5f}, {3.6f, 3.6f, 10}, 0.8f);
    };
    // Drawn about the hub at the origin and kept apart from the tower, as the rotor has its own
    // place at a height of 65. A blade is 38 long, so its tip stays 27 above the base.
    const auto blades = [](MeshBuilder& m, Color) {
        m.color(white).ellipsoid(Vec3{0}, {1.6f, 1.6f, 2.6f}, 6);
        const Outline blade{{-0.6f, 0}, {-0.7f, 20}, {0, 38}, {2.4f, 7}, {0.6f, 0}};
        m.radial(
            3, [&] { m.extrude(blade, -0.25f, 0.25f); }, axis::forward);
    };
    return {.build = build,
            .radius = 8,
            .solids = {{{-3, -3}, {3, 3}}},
            .rotor = {{blades, {0, 65, -5}, 50}},
            .lamps = {{0, 68, 3}}};
}

}  // namespace brinehold::shore
