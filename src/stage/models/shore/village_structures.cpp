/*
 * Describes village buildings and small harbour structures as models. Each model function returns
 * its figures together with a `build` lambda, which assembles the parts when called with a mesh
 * builder and the structure's main colour. The lambdas capture nothing, for only then do they
 * convert to the plain function pointers that `StructureModel` holds. Fronts are at -z, and
 * details are layered outwards from there in small steps.
 */
#include "stage/models/shore/parts.h"
#include "stage/models/shore/structures.h"

namespace brinehold::shore {

namespace {

/// A pointed roof on a square tower `width` wide.
void spire(MeshBuilder& m, float base, float width, float height, Color color) {
    // The skirt narrows to 0.55 of the width in the first 18% of the height, and the rest tapers
    // almost to a point: with base 17 and height 12 the break is at 19.16.
    m.color(color).tapered_box({0, base, 0}, Vec2{width + 0.9f}, Vec2{width * 0.55f}, height * 0.18f);
    m.tapered_box({0, base + height * 0.18f, 0}, Vec2{width * 0.55f}, Vec2{0.05f}, height * 0.82f);
    strut(m.color(yellow), {0, base + height, 0}, {0, base + height + 1.6f, 0}, 0.14f);
    strut(m, {-0.7f, base + height + 1.1f, 0}, {0.7f, base + height + 1.1f, 0}, 0.16f);
}

void parasol_table(MeshBuilder& m, Vec3 foot, Color color) {
    m.at(foot, [&] {
        strut(m.color(timber), Vec3{0}, {0, 2.4f, 0}, 0.08f);
        m.lathe({{0.1f, 0.55f}, {0.7f, 0.78f}, {0, 0.8f}}, 6);
        // A cone open below shows its inside to anyone at the table, so it needs both faces.
        m.flat().color(color).two_sided([&] { m.lathe({{1.6f, 2.1f}, {0, 2.8f}}, 6); });
    });
}

}  // namespace

StructureModel boathouse() {
    const auto build = [](MeshBuilder& m, Color color) {
        gabled_hall(m, {12, 5, 16}, 4.6f, color, slate);
        panel(m.color(white), {0, 2.25f, -8}, {6.6f, 4.5f});
        m.mirrored([&] {
            panel(m.color(color.scaled(0.7f)), {1.55f, 2.1f, -8.06f}, {2.8f, 4.2f});
            strut(m.color(white), {0.2f, 0.1f, -8.15f}, {2.9f, 4.1f, -8.15f}, 0.2f);
            strut(m, {6, 0, -8}, {6, 5, -8}, 0.35f);
            // The wall at x = 6 is 6 m out along -z in the turned space; `mirrored` supplies the
            // other side.
            m.at(Vec3{0}, {0, 90, 0}, [&] { window_row(m, {0, 3, -6}, 14, 3, {1.5f, 1.3f}); });
        });
        window(m, {0, 6.6f, -8}, {1.4f, 1.4f});
        m.at({7.8f, 0.4f, -9}, {0, 20, 8}, [&] { skiff(m, yellow); });
    };
    return {build, 11};
}

StructureModel tavern() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.at(Vec3{0}, {0, 90, 0}, [&] { gabled_hall(m, {10, 6.6f, 16}, 4, white, rust); });
        // This wing's front is at -1.2 - 4.2 = -5.4, 0.4 ahead of the main wall. The coloured
        // ground floor lies in that plane, so its windows and door start at -5.47, just past the
        // panel's -5.46.
        m.at({0, 0, -1.2f}, [&] { gabled_hall(m, {5, 7.6f, 8.4f}, 2.4f, white, rust); });
        panel(m.color(color), {0, 1.6f, -5.4f}, {16, 3.2f});
        m.mirrored([&] {
            window_row(m, {5, 1.7f, -5.47f}, 5.5f, 2, {1.9f, 1.5f});
            window_row(m, {5.2f, 5, -5}, 5, 2, {1, 1.25f});
            awning(m, {5, 3.3f, -5.5f}, 5.6f, 1.8f, color);
            parasol_table(m, {5.5f, 0, -11}, color);
            strut(m.color(stone), {7, 7, 0}, {7, 12, 0}, 1);
        });
        parasol_table(m, {0.5f, 0, -14}, white);
        window(m, {0, 5.6f, -5.4f}, {1.8f, 2});
        panel(m.color(tar), {0, 1.2f, -5.47f}, {1.6f, 2.4f});
    };
    return {build, 12};
}

StructureModel chapel() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.at({0, 0, 3}, [&] {
            gabled_hall(m, {10, 7, 18}, 5, white, color);
            for (const float side : {-90.0f, 90.0f})
                m.at(Vec3{0}, {0, side, 0}, [&] { window_row(m, {0, 3.8f, -5}, 15, 4, {1.1f, 3}); });
        });
        m.at({0, 0, -7}, [&] {
            // Reaches from -7 to 17, footing included, and the spire begins there.
            m.color(white).box({0, 5, 0}, {5, 24, 5});
            m.radial(4, [&] { panel(m.color(iron), {0, 14.5f, -2.5f}, {1.4f, 2.6f}); });
            spire(m, 17, 5, 12, color);
            window(m, {0, 8, -2.5f}, {1.3f, 2.6f});
            panel(m.color(timber), {0, 1.6f, -2.5f}, {2, 3.2f});
        });
    };
    return {build, 15};
}

StructureModel clock_tower() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.color(0xe3d6b8).tapered_box({0, -3, 0}, Vec2{6}, Vec2{4.8f}, 16);
        m.color(white).box({0, 15.3f, 0}, {5.6f, 4.6f, 5.6f});
        m.radial(4, [&] {
            // The wall here is at -2.8; the rim, the dial and the hands follow at -2.86, -2.92 and
            // -3.0.
            m.color(navy).disc({0, 15.3f, -2.86f}, -axis::forward, 1.9f);
            m.color(0xfff4d6).disc({0, 15.3f, -2.92f}, -axis::forward, 1.6f);
            panel(m.color(iron), {0, 15.85f, -2.94f}, {0.2f, 1.3f});
            panel(m, {0.4f, 15.3f, -2.94f}, {1, 0.22f});
            window(m, {0, 8.5f, -2.6f}, {0.8f, 1.8f});
        });
        spire(m, 17.6f, 5.6f, 6, color);
        panel(m.color(timber), {0, 1.3f, -2.9f}, {1.6f, 2.6f});
    };
    return {.build = build, .radius = 6, .lamps = {{0, 15.3f, -3.2f}}};
}

StructureModel windmill() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.flat().color(color).lathe({{5.4f, -5}, {4.9f, 0}, {3, 15}}, 8);
        m.color(timber).lathe({{4.4f, 4.2f}, {6.2f, 5}, {4.2f, 5.1f}}, 8);
        m.color(slate).lathe({{3.5f, 14.8f}, {2.8f, 17.5f}, {0, 19}}, 8);
        window(m, {0, 9, -3.8f}, {0.9f, 1.3f});
        panel(m.color(green), {0, 1.3f, -4.9f}, {1.5f, 2.6f});
    };
    const auto sails = [](MeshBuilder& m, Color) {
        // The hub is 5.6 m in front of the tower's axis, so 3 m of shaft behind it ends inside the
        // cap.
        strut(m.color(tar), {0, 0, -0.4f}, {0, 0, 3}, 0.7f);
        const auto sail = [&] {
            strut(m.color(timber), Vec3{0}, {0, 12, 0}, 0.3f);
            m.color(0xf0e2c0).two_sided([&] { panel(m, {1.3f, 7.2f, 0}, {2.3f, 9.4f}); });
        };
        m.radial(4, sail, axis::forward);
    };
    // The radius is the sails' reach of 12 with 1 to spare. At 22 degrees a second, a turn takes
    // about 16 seconds.
    return {.build = build, .radius = 13, .rotor = {{sails, {0, 16, -5.6f}, 22}}};
}

StructureModel stilt_hut() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.radial(4, [&] { piling(m, {3.6f, 3.2f, 3.6f}, 0.2f); });
        m.color(plank).box({0, 2.2f, 0}, {8, 0.25f, 8});
        m.flat().color(color).extrude({{-2.7f, 2.3f}, {-2.7f, 5}, {0, 7}, {2.7f, 5}, {2.7f, 2.3f}}, -2, 3);
        m.color(slate).mirrored([&] { m.extrude({{0, 7}, {0, 7.3f}, {3.2f, 4.9f}, {3.2f, 4.6f}}, -2.5f, 3.4f); });
        window(m, {1.1f, 3.9f, -2}, {1, 1});
        panel(m.color(timber), {-1, 3.35f, -2}, {1, 2.1f});
        m.at({0, 0, -5.6f}, {0, 80, 0}, [&] { skiff(m, green); });
    };
    // A boat is stopped by the whole 8 m deck, not by the piles alone.
    return {build, 6, {{{-4, -4}, {4, 4}}}};
}

StructureModel drying_racks() {
    const auto build = [](MeshBuilder& m, Color color) {
        // The legs lean past each other and cross at a height of about 3.75, where the upper pole
        // lies at 3.7. The lower pole rests against the front legs, which are near z = -0.85 at a
        // height of 2.
        for (const float x : {-6.0f, 0.0f, 6.0f})
            for (const float z : {-1.8f, 1.8f}) strut(m.color(timber), {x, 0, z}, {x, 4.2f, -z * 0.12f}, 0.16f);
        for (const Vec2 pole : {Vec2{3.7f, 0}, Vec2{2, -0.85f}}) {
            strut(m.color(timber), {-6.5f, pole.x, pole.y}, {6.5f, pole.x, pole.y}, 0.12f);
            m.color(color).two_sided([&] {
                for (float x = -5.6f; x < 5.6f; x += 0.62f)
                    m.triangle({x, pole.x, pole.y}, {x + 0.2f, pole.x - 1.1f, pole.y}, {x - 0.2f, pole.x - 1, pole.y});
            });
        }
    };
    return {build, 7};
}

StructureModel davit_crane() {
    const auto build = [](MeshBuilder& m, Color color) {
        m.color(color).lathe({{0.8f, 0}, {0.35f, 1}, {0.25f, 5.5f}, {0, 5.6f}}, 6);
        // Jib, stay and rope all meet at {0, 6.6, -5.5}, so they have to move together. The rope
        // ends at 3, just inside the load's tip at 3.1.
        strut(m, {0, 1.6f, 0}, {0, 6.6f, -5.5f}, 0.3f);
        strut(m.color(iron), {0, 5.4f, 0}, {0, 6.6f, -5.5f}, 0.07f);
        strut(m, {0, 6.6f, -5.5f}, {0, 3, -5.5f}, 0.05f);
        m.at({0, 1.4f, -5.5f}, [&] { m.flat().color(green).lathe({{0, 0}, {0.8f, 0.5f}, {0, 1.7f}}, 6); });
    };
    return {build, 3};
}

}  // namespace brinehold::shore
