/*
 * Models the pots, nets and lines from thin tubes, with helpers for flat twine panels, framed
 * cages and diamond mesh over rings. Twine goes in slot 0 and fittings mostly in the fixed slot,
 * and the pen stays where a helper left it, so a model often relies on the slot set by the call
 * before. Sizes are written out in each model, so floats, entrances and ropes have to be moved by
 * hand when a frame changes.
 */
#include <cmath>

#include "stage/models/gear/gear_meshes.h"

namespace brinehold::gear_mesh {

namespace {

// Thickness picks the number of sides: a 0.018 frame bar gets five, while 0.008 twine gets three,
// which matters because a single pot has dozens of strands.
void bar(MeshBuilder& m, Vec3 from, Vec3 to, float radius) { m.tube({from, to}, radius, radius > 0.015f ? 5 : 3); }

/// Twine across the flat panel with corner `origin` and the two sides that leave it.
void mesh_panel(MeshBuilder& m, Vec3 origin, Vec3 across, Vec3 along, float gauge, float radius) {
    // The first pass spaces strands along `across` and runs them along `along`; the second swaps
    // the two.
    for (const auto& [step, run] : {std::pair{across, along}, std::pair{along, across}}) {
        // Rounding fits a whole number of cells, so the real spacing can differ from `gauge`: a
        // side of 1.44 at 0.2 gives 7 cells of about 0.206. Strands start at 1 and stop before
        // `count`, leaving the edges to a frame, and a side shorter than a cell and a half gets
        // none.
        const int count = int(std::round(glm::length(step) / gauge));
        for (int i = 1; i < count; ++i) {
            const Vec3 from = origin + step * (float(i) / float(count));
            bar(m, from, from + run, radius);
        }
    }
}

// The path ends where it began, so the four sides close.
void frame_panel(MeshBuilder& m, Vec3 origin, Vec3 across, Vec3 along, float radius) {
    m.tube({origin, origin + across, origin + across + along, origin + along, origin}, radius, 4);
}

/// A box of twine in the tier's colour, on a frame.
void cage(MeshBuilder& m, Vec3 size, float gauge, float frame_radius) {
    // The cage is centred in x and z and stands on y = 0, so its lid is at `size.y` and its walls
    // at half the width.
    const Vec3 corner{-size.x / 2, 0, -size.z / 2};
    const Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
    m.slot(0).color(white);
    for (const Vec3& offset : {Vec3{0}, y}) mesh_panel(m, corner + offset, x, z, gauge, frame_radius / 3);
    for (const Vec3& offset : {Vec3{0}, z}) mesh_panel(m, corner + offset, x, y, gauge, frame_radius / 3);
    for (const Vec3& offset : {Vec3{0}, x}) mesh_panel(m, corner + offset, z, y, gauge, frame_radius / 3);
    // The pen is left here in the fixed slot on steel. Callers go on drawing without choosing a
    // slot, and would tint their fittings if this changed.
    m.slot(fixed_slot).color(steel);
    for (const Vec3& offset : {Vec3{0}, y}) frame_panel(m, corner + offset, x, z, frame_radius);
    for (const Vec3& offset : {Vec3{0}, x, z, x + z}) bar(m, corner + offset, corner + offset + y, frame_radius);
}

/// A coil of rope with a bullet float on it.
void coil_and_float(MeshBuilder& m, Vec3 base, float scale) {
    m.at(base, Vec3{0}, Vec3{scale}, [&] {
        m.slot(fixed_slot).color(rope);
        for (float y : {0.02f, 0.055f}) m.torus({0, y, 0}, axis::up, 0.17f - y / 4, 0.02f, 12, 4);
        m.at({0.02f, 0.14f, -0.14f}, {80, 20, 0}, [&] {
            m.paint_faces([](Vec3, Vec3) { return Color::hex(buoy_orange); });
            m.lathe({{0, 0}, {0.075f, 0}, {0.08f, 0.18f}, {0.05f, 0.28f}, {0, 0.32f}}, 8);
            // The band's radius of 0.083 is just over the float's widest, 0.08, so it stays
            // visible all round.
            m.color(white).cylinder({0, 0.08f, 0}, {0, 0.13f, 0}, 0.083f, 8);
        });
    });
}

// Returns `count` + 1 points, the last equal to the first. Taking `i % count` makes them exactly
// equal, where the sine of a full turn would leave a small gap. `flatten` squashes the ring in z.
Path ring(float y, float radius, int count, float flatten = 1) {
    Path points;
    for (int i = 0; i <= count; ++i) {
        const float angle = 2 * pi * float(i % count) / float(count);
        points.emplace_back(radius * std::cos(angle), y, radius * flatten * std::sin(angle));
    }
    return points;
}

/// Diamond mesh over a stack of rings, as strands that twist both ways.
void diamond_mesh(MeshBuilder& m, const std::vector<Path>& rings, float radius) {
    // The repeated closing point is not counted. All rings must have as many points as the first,
    // and there must be at least one ring.
    const int count = int(rings.front().size()) - 1;
    // A twist of `count` - 1 steps back by one without a negative index. With 8 points and 5
    // rings, start 0 gives the strands 0, 1, 2, 3, 4 and 0, 7, 6, 5, 4, which cross to make the
    // diamonds.
    for (int start = 0; start < count; ++start)
        for (int twist : {1, count - 1}) {
            Path strand;
            for (int i = 0; i < std::ssize(rings); ++i) strand.push_back(rings[i][(start + twist * i) % count]);
            m.tube(strand, radius, 3);
        }
}

}  // namespace

void crab_pot(MeshBuilder& m) {
    cage(m, {0.9f, 0.5f, 0.9f}, 0.1f, 0.018f);
    m.color(dark_steel).cylinder({0, 0, 0}, {0, 0.3f, 0}, 0.08f);
    // 0.45 is half the cage's width, so the four copies put an entrance ring in the middle of each
    // wall.
    m.color(buoy_yellow).radial(4, [&] { m.torus({0, 0.17f, 0.45f}, axis::forward, 0.12f, 0.018f, 10, 4); });
    coil_and_float(m, {0.1f, 0.51f, 0.05f}, 1);
}

void lobster_pot(MeshBuilder& m) {
    constexpr float radius = 0.32f, half_length = 0.55f;
    // `turn` goes from 0 at the +z side, over the top at y = 0.48, to 1 at the -z side.
    const auto on_arch = [](float turn, float x) {
        return Vec3{x, 0.16f + radius * std::sin(turn * pi), radius * std::cos(turn * pi)};
    };
    // Adds a straight leg at either end, since the curve itself stops at y = 0.16.
    const auto arch = [&](float x) {
        Path points{{x, 0, radius}};
        for (int i = 0; i <= 8; ++i) points.push_back(on_arch(float(i) / 8, x));
        points.emplace_back(x, 0, -radius);
        return points;
    };
    m.color(white);
    for (int i = 0; i <= 10; ++i)
        bar(m, on_arch(float(i) / 10, -half_length), on_arch(float(i) / 10, half_length), 0.008f);
    for (int i = -5; i <= 5; ++i) m.tube(arch(float(i) * half_length / 5), 0.008f, 3);
    m.mirrored([&] {
        // Strands from the end hoop meet at x = 0.38, inside the end at 0.55, and so form an
        // inward funnel.
        for (int i = 0; i <= 8; ++i) bar(m, on_arch(float(i) / 8, half_length), {0.38f, 0.22f, 0}, 0.008f);
    });
    m.slot(fixed_slot).color(timber);
    for (float x : {-half_length, 0.0f, half_length}) m.tube(arch(x), 0.024f, 4);
    for (float z : {-0.27f, -0.09f, 0.09f, 0.27f}) m.box({0, 0, z}, {1.2f, 0.04f, 0.14f});
    coil_and_float(m, {0.2f, 0, 0.58f}, 1);
}

void prawn_pot(MeshBuilder& m) {
    m.color(white);
    // The rings narrow as they rise, then turn inward over the top and stop at radius 0.1, leaving
    // a mouth.
    diamond_mesh(m,
                 {ring(0, 0.5f, 22), ring(0.12f, 0.47f, 22), ring(0.24f, 0.44f, 22), ring(0.36f, 0.4f, 22),
                  ring(0.39f, 0.26f, 22), ring(0.4f, 0.1f, 22)},
                 0.007f);
    m.slot(fixed_slot).color(steel).tube(ring(0, 0.5f, 16), 0.02f, 4).tube(ring(0.36f, 0.4f, 16), 0.018f, 4);
    // The legs' ends repeat the radius and height of the two hoops above.
    m.radial(6, [&] { bar(m, {0.5f, 0, 0}, {0.4f, 0.36f, 0}, 0.016f); });
    m.color(dark_steel).cylinder({0, 0, 0}, {0, 0.01f, 0}, 0.49f, 16);
    m.color(buoy_yellow).cylinder({0, 0.05f, 0}, {0, 0.42f, 0}, 0.08f);
    coil_and_float(m, {0.5f, 0, 0.55f}, 1);
}

void king_crab_pot(MeshBuilder& m) {
    cage(m, {2, 0.85f, 2}, 0.2f, 0.045f);
    // Drawn in the steel that cage left on the pen.
    bar(m, {-1, 0.85f, 0}, {1, 0.85f, 0}, 0.035f);
    m.color(buoy_yellow).mirrored([&] { frame_panel(m, {1, 0.3f, -0.45f}, {0, 0.25f, 0}, {0, 0, 0.9f}, 0.03f); });
    coil_and_float(m, {-0.3f, 0.88f, 0.2f}, 2);
    m.color(buoy_orange).sphere({0.5f, 1.12f, -0.4f}, 0.26f);
}

void net(MeshBuilder& m) {
    constexpr int strands = 8;
    constexpr float flatten = 0.6f;
    // The last ring is not flattened, so the oval mouth closes to a round tail.
    const std::vector<Path> rings{ring(-0.6f, 0.62f, strands, flatten), ring(-1.0f, 0.52f, strands, flatten),
                                  ring(-1.4f, 0.38f, strands, flatten), ring(-1.8f, 0.24f, strands, flatten),
                                  ring(-2.1f, 0.13f, strands)};
    m.color(white);
    diamond_mesh(m, rings, 0.024f);
    m.color(0x9a9a9a).lathe({{0, -2.62f}, {0.2f, -2.5f}, {0.25f, -2.3f}, {0.12f, -2.05f}, {0.16f, -1.6f}, {0, -0.9f}},
                            7);
    m.slot(fixed_slot).color(rope).tube(rings[0], 0.03f, 3);
    m.mirrored([&] {
        m.color(rope).tube({Vec3{0}, rings[0][0]}, 0.02f, 3);
        m.color(timber).at({0.42f, -0.38f, 0}, {0, 0, 44}, [&] { m.box(Vec3{0}, {0.05f, 0.45f, 0.34f}); });
    });
    m.color(buoy_orange);
    // Points 1 to 3 of the eight lie on the +z half of the mouth, so the floats sit along one lip.
    for (int i : {1, 2, 3}) m.sphere(rings[0][i], 0.09f, 5);
}

void dredge(MeshBuilder& m) {
    m.color(white).tube({{0, -0.1f, 0}, {0.75f, -1, 0}, {-0.75f, -1, 0}, {0, -0.1f, 0}}, 0.05f, 4);
    m.beam({0, -0.1f, 0}, {0, -1, 0}, {0.07f, 0.07f}).box({0, -1.03f, 0.08f}, {1.6f, 0.16f, 0.22f});
    m.slot(fixed_slot).color(steel).torus({0, -0.05f, 0}, axis::forward, 0.09f, 0.03f, 6, 3);
    for (int i = -3; i <= 3; ++i)
        m.cone({0.22f * float(i), -1.03f, 0.18f}, {0.22f * float(i), -0.92f, 0.42f}, 0.04f, 0, 4);
    // The twine lies just in front of the solid bag below: at the top it is at z = 0.14 against
    // the bag's 0.1, and at the bottom 0.04 against 0.025.
    mesh_panel(m, {-0.72f, -1.1f, 0.14f}, {1.44f, 0, 0}, {0, -0.95f, -0.1f}, 0.2f, 0.014f);
    m.cylinder({-0.8f, -2.08f, 0}, {0.8f, -2.08f, 0}, 0.06f, 6);
    m.color(dark_steel).tapered_box({0, -2.05f, 0}, {1.44f, 0.05f}, {1.44f, 0.2f}, 0.95f);
}

void paravene(MeshBuilder& m) {
    m.color(white).extrude_y({{0, 0.55f}, {0.5f, -0.35f}, {0, -0.2f}, {-0.5f, -0.35f}}, -0.42f, -0.38f);
    m.extrude_x({{0.12f, -0.4f}, {0.02f, 0}, {-0.08f, 0}, {-0.45f, -0.15f}, {-0.3f, -0.4f}}, -0.02f, 0.02f);
    m.slot(fixed_slot).color(dark_steel).ellipsoid({0, -0.47f, 0.22f}, {0.1f, 0.1f, 0.36f}, 8);
    m.color(steel).torus(Vec3{0}, axis::right, 0.06f, 0.018f, 6, 3);
}

void long_line(MeshBuilder& m) {
    m.color(white).lathe({{0, 0}, {0.38f, 0}, {0.47f, 0.48f}, {0.5f, 0.5f}, {0.44f, 0.5f}, {0.42f, 0.36f}, {0, 0.36f}},
                         16);
    m.slot(fixed_slot).color(rope);
    // Each turn is 0.08 tighter and 0.012 lower than the last, so the coil dips towards the
    // middle.
    for (int i = 0; i < 4; ++i)
        m.torus({0, 0.46f - 0.012f * float(i), 0}, axis::up, 0.38f - 0.08f * float(i), 0.04f, 14, 4);
    m.color(0xdfe6ea).radial(14, [&] {
        m.tube({{0.4f, 0.48f, 0}, {0.5f, 0.53f, 0}, {0.52f, 0.34f, 0}, {0.55f, 0.3f, 0}, {0.58f, 0.36f, 0}}, 0.008f, 3);
    });
    m.color(buoy_orange).sphere({0.72f, 0.2f, 0.25f}, 0.2f);
    m.color(dark_steel).cylinder({0.72f, 0.3f, 0.25f}, {0.72f, 1.2f, 0.25f}, 0.014f, 5);
    m.color(buoy_yellow).extrude({{0.72f, 1.2f}, {0.72f, 0.95f}, {0.34f, 1.08f}}, 0.245f, 0.255f);
}

void gill_net(MeshBuilder& m) {
    constexpr int columns = 16, rows = 8;
    // Places a knot in a curtain two units wide that sways once in z and rises and falls four
    // times along its length. Knots of one column share x and z, so a straight bar can join top to
    // bottom.
    const auto knot = [](int column, int row) {
        const float x = float(column) / columns;
        return Vec3{2 * x - 1, 1.1f * float(row) / rows + 0.04f * std::cos(x * 8 * pi), 0.22f * std::sin(x * 2 * pi)};
    };
    const auto along = [&](int row) {
        Path points;
        for (int column = 0; column <= columns; ++column) points.push_back(knot(column, row));
        return points;
    };
    m.color(white);
    // Rows 0 and `rows` are left out because they are drawn as rope below.
    for (int row = 1; row < rows; ++row) m.tube(along(row), 0.008f, 3);
    for (int column = 0; column <= columns; ++column) bar(m, knot(column, 0), knot(column, rows), 0.008f);
    m.slot(fixed_slot).color(rope).tube(along(0), 0.018f, 4).tube(along(rows), 0.018f, 4);
    // Every fourth column is a crest of the wave in `knot`, so the floats sit on the high points;
    // a change to either count or wave must keep them in step.
    for (int column = 0; column <= columns; column += 4) {
        m.color(buoy_orange).ellipsoid(knot(column, rows), {0.11f, 0.07f, 0.07f}, 7);
        m.color(dark_steel).ellipsoid(knot(column, 0), {0.07f, 0.04f, 0.04f}, 5);
    }
}

}  // namespace brinehold::gear_mesh
