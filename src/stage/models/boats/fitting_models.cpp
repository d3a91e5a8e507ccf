/*
 * Models the things that stand on a boat, and its helm and mast, into one mesh builder. For a
 * fitting, the foot, the turn and the colour are settled first; a switch on its kind then picks a
 * shape that works in coordinates about that foot. The pen is shared state that stays as the last
 * call left it, so shapes draw the parts in the fitting's own colour before those in fixed ones.
 * The helm and the mast keep their key points in layout functions, from which the shapes are
 * worked out, so that points and shapes move together.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "stage/models/boats/shipwright.h"

// Each fitting is modelled about its foot, starting with the pen set to its main colour.
namespace brinehold {
namespace {

using namespace boat_colors;

void standing_box(MeshBuilder& m, Vec3 size, float y = 0) {
    // The box is centred on its middle, so it is raised by half its height to stand on `y`. The
    // bevel follows the smallest side but never exceeds 0.072.
    m.bevelled_box({0, y + size.y / 2, 0}, size, 0.18f * std::min({size.x, size.y, size.z, 0.4f}));
}

/// A bellied triangle with its tack at the foot.
void sail(MeshBuilder& m, Vec3 head, Vec3 clew) {
    constexpr int panels = 5;
    std::vector<Path> rows(panels + 1);
    for (int row = 0; row <= panels; ++row)
        for (int column = 0; column <= 4; ++column) {
            // The rows stop at 0.98, so the top one keeps a little width and its faces do not
            // collapse to a point.
            const float up = 0.98f * float(row) / panels, out = float(column) / 4;
            // The roach widens the sail behind the straight edge: halfway up, at 0.49, a row is
            // 0.62 of the foot instead of 0.51. The belly is nil at both edges and fades upwards;
            // with a foot of 4 m it reaches 0.44 m.
            const float roach = 1 + 0.45f * up, belly = std::sin(out * pi) * (1 - up * up) * 0.11f * glm::length(clew);
            rows[row].push_back(head * up + clew * (out * (1 - up) * roach) + axis::right * belly);
        }
    m.two_sided([&] { m.sheet(rows, axis::right); });
}

void seat(MeshBuilder& m, Vec3 size) {
    // `size.y` is the top of the cushion, and the backrest rises above it. The cushion and back
    // take the caller's colour, so they come before the plinth, which changes the pen.
    standing_box(m, {size.x, 0.11f, size.z}, size.y - 0.11f);
    m.at({0, size.y, -size.z / 2 + 0.04f}, {-12, 0, 0}, [&] { standing_box(m, {size.x, 0.32f, 0.1f}); });
    use(m, Surface::cabin, 0.92f).box({0, (size.y - 0.1f) / 2, 0}, {size.x * 0.92f, size.y - 0.1f, size.z * 0.86f});
}

void cooler(MeshBuilder& m, Vec3 size) {
    m.tapered_box(Vec3{0}, Vec2{size.x, size.z} * 0.9f, Vec2{size.x, size.z} * 0.97f, size.y * 0.8f);
    standing_box(use(m, white), {size.x, size.y * 0.2f, size.z}, size.y * 0.8f);
}

void hatch(MeshBuilder& m, Vec3 size) {
    // A hatch 5 m long gets three covers of 1.67 m, and one shorter than 1.6 m still gets one.
    const int covers = std::max(1, int(size.z / 1.6f));
    const float each = size.z / float(covers);
    for (int i = 0; i < covers; ++i)
        m.tapered_box({0, size.y * 0.7f, (float(i) + 0.5f) * each - size.z / 2}, {size.x, each * 0.97f},
                      {size.x * 0.9f, each * 0.88f}, size.y * 0.3f);
    use(m, Surface::cabin, 0.8f).box({0, size.y * 0.35f, 0}, {size.x * 0.95f, size.y * 0.7f, size.z * 0.97f});
}

/// Columns of boxes of uneven height, in colours that do not fall into a pattern.
void stack(MeshBuilder& m, Vec3 size, Vec3 unit, std::span<const std::uint32_t> colors) {
    // The 0.01 saves a box that rounding would lose, when 2.1 / 0.7 comes out just under 3. At
    // least one box stands each way, even where `size` is smaller than the unit.
    const glm::ivec3 count = glm::max(glm::ivec3{size / unit + 0.01f}, 1);
    for (int z = 0; z < count.z; ++z)
        for (int x = 0; x < count.x; ++x)
            for (int y = 0; y < std::max(1, count.y - ((x * 5 + z * 3) % 4 == 0)); ++y) {
                // Columns are centred on the foot in x and z, while y counts up from it. Two boxes
                // abreast lie at -0.5 and 0.5 units.
                const Vec3 cell = Vec3{x, y, z} + 0.5f - Vec3{count.x, 0, count.z} * 0.5f;
                // Among seven colours the box at x 1, y 0, z 1 takes 3 + 7 + 1 = 11, which leaves
                // index 4.
                use(m, Color::hex(colors[std::size_t(x * 3 + y * 5 + z * 7 + x * z) % colors.size()]));
                m.box(cell * unit, unit * Vec3{0.95f, 0.98f, 0.95f});
            }
}

void life_ring(MeshBuilder& m) {
    // The ring stands upright and faces sideways, with its centre and not its lowest point at the
    // foot. The white bands must turn about the same axis to stay on it.
    m.torus(Vec3{0}, axis::right, 0.27f, 0.07f, 8, 4);
    use(m, white).radial(
        4,
        [&] {
            m.box({0, 0.27f, 0}, {0.15f, 0.15f, 0.09f});
        },
        axis::right);
}

void life_raft(MeshBuilder& m) {
    use(m, white).cylinder({0, 0.35f, -0.55f}, {0, 0.35f, 0.55f}, 0.3f, 8);
    // The band is 15 mm wider than the drum, so the two surfaces do not flicker through each
    // other.
    use(m, rescue).cylinder({0, 0.35f, -0.12f}, {0, 0.35f, 0.12f}, 0.315f, 8);
}

void funnel(MeshBuilder& m, Vec3 size) {
    const auto ring = [&](float up) {
        Path points;
        // The funnel narrows and leans aft as it rises: at the top, one 2 m deep has moved 0.36 m
        // back. The bands share their ring heights, so no gap opens between them.
        for (const Vec3& p : ellipse(Vec3{0}, Vec2{size.x, size.z} * (0.5f - 0.07f * up), 10, 2.6f))
            points.push_back({p.x, size.y * up, p.y - size.z * 0.18f * up});
        return points;
    };
    m.loft({ring(0), ring(0.58f)}, false).loft({ring(0.74f), ring(0.88f)}, false);
    use(m, white).loft({ring(0.58f), ring(0.74f)}, false);
    use(m, iron).loft({ring(0.88f), ring(1)});
}

/// Round the sides and the back of an upper deck.
void railing(MeshBuilder& m, Vec3 size) {
    Path feet;
    const int bays = std::max(1, int(size.z / 1.8f));
    // A deck 6 m long gets three bays, with feet at z 3, 1, -1 and -3. The last foot, on the
    // centreline, is where this half meets its mirror image; the front stays open.
    for (int i = 0; i <= bays; ++i) feet.push_back({size.x / 2, 0, size.z * (0.5f - float(i) / float(bays))});
    feet.push_back({0, 0, -size.z / 2});
    m.mirrored([&] { model_railing(m, feet, size.y, 0.022f + size.x * 0.002f); });
}

void legs(MeshBuilder& m, Vec3 foot, Vec3 head) {
    // Two legs, fore and aft, and their mirror images make four. The pen is left at steel, so
    // anything in another colour has to be drawn before.
    use(m, steel).mirrored([&] {
        for (const float end : {-1.0f, 1.0f}) m.tube({foot * Vec3{1, 1, end}, head * Vec3{1, 1, end}}, 0.026f, 4);
    });
}

void canopy(MeshBuilder& m, Vec3 size) {
    const auto ring = [&](float inset, float y) {
        Path points;
        for (const Vec2& p : rounded_rectangle(Vec2{size.x, size.z} - 2 * inset, size.x * 0.16f))
            points.push_back({p.x, y, p.y});
        return points;
    };
    m.loft({ring(0, size.y), ring(0, size.y + 0.04f), ring(size.x * 0.12f, size.y + 0.11f)});
    legs(m, {size.x * 0.36f, 0, size.z * 0.22f}, {size.x * 0.42f, size.y, size.z * 0.38f});
}

/// A lookout's platform on four legs, with a sunshade.
void tower(MeshBuilder& m, Vec3 size) {
    // The legs lean in from the corners of `size` to 0.45 m. From a foot at 1 m, the brace at 35%
    // of the height sits 0.81 m out.
    const Vec3 top{0.45f, size.y, 0.45f}, foot{size.x / 2, 0, size.z / 2};
    m.box({0, size.y, 0}, {1.05f, 0.06f, 1.05f});
    m.at({0, size.y, 0}, [&] { canopy(m, {1.25f, 1.45f, 1.3f}); });
    legs(m, foot, top);
    for (const Vec3& c : {lerp(foot, top, 0.35f), lerp(foot, top, 0.7f), top + axis::up * 0.7f})
        m.tube({c, {c.x, c.y, -c.z}, {-c.x, c.y, -c.z}, {-c.x, c.y, c.z}, c}, 0.02f, 3);
}

/// `size` is the post's thickness and height, and the jib's reach.
void crane(MeshBuilder& m, Vec3 size) {
    // The sign of the reach turns the jib fore or aft, and its absolute value makes the tip rise
    // either way. A post of 4 m with a reach of -6 puts the tip 5.5 m up and 6 m aft.
    const Vec3 top{0, size.y, 0}, heel{0, size.y * 0.62f, 0}, tip{0, size.y + std::abs(size.z) * 0.25f, size.z};
    m.cone(Vec3{0}, top, size.x * 0.55f, size.x * 0.36f, 8).beam(heel, tip, Vec2{size.x * 0.42f});
    m.bevelled_box(heel, Vec3{1.35f, 1.1f, 1.5f} * size.x, size.x * 0.15f);
    const Vec3 hook = tip - axis::up * (size.y * 0.3f);
    use(m, iron).tube({top, tip}, size.x * 0.04f, 3).tube({tip, hook}, size.x * 0.04f, 3);
    m.sphere(hook, size.x * 0.2f, 5);
}

void ladder(MeshBuilder& m, Vec3 to) {
    use(m, steel).mirrored([&] { m.tube({{0.22f, 0, 0}, to + Vec3{0.22f, 0, 0}}, 0.022f, 3); });
    const int rungs = int(glm::length(to) / 0.36f);
    // Both ends are left out: 2 m of ladder count as five steps and get four rungs. Under 0.72 m
    // there are none, and a length of 0 never reaches the division.
    for (int i = 1; i < rungs; ++i) {
        const Vec3 middle = to * (float(i) / float(rungs));
        m.tube({middle - Vec3{0.22f, 0, 0}, middle + Vec3{0.22f, 0, 0}}, 0.018f, 3);
    }
}

void model_about_foot(MeshBuilder& m, const Fitting& fitting, Vec3 foot) {
    constexpr std::array<std::uint32_t, 5> tote_colors{0x2f7fb5, 0xe9e6da, 0xf0a830, 0x3b9a78, 0x2f7fb5};
    constexpr std::array<std::uint32_t, 7> container_colors{0xb8442f, 0x2a6796, 0xdba336, 0x3f8a6b,
                                                            0xd9d6cb, 0x8a3a34, 0x36506e};
    // `to` is given in the same coordinates as the foot, so the foot is taken off it. Without one
    // it points 1 m straight up.
    const Vec3 size = fitting.size.value_or(Vec3{1}), to = fitting.to.value_or(foot + axis::up) - foot;
    switch (fitting.kind) {
        case FittingKind::box: standing_box(m, size); break;
        case FittingKind::ball: m.ellipsoid(Vec3{0}, size / 2.0f, size.z > 0.5f ? 14 : 8); break;
        // For a pole, `size` holds the radii at the foot and at the far end.
        case FittingKind::pole: m.cone(Vec3{0}, to, size.x, size.y, size.x < 0.025f ? 3 : 7); break;
        // For a sail, `size` is no size but the place of the clew, so the foot is taken off it as
        // well.
        case FittingKind::sail: sail(m, to, size - foot); break;
        case FittingKind::seat: seat(m, size); break;
        case FittingKind::cooler: cooler(m, size); break;
        case FittingKind::hatch: hatch(m, size); break;
        case FittingKind::crates: stack(m, size, {0.7f, 0.42f, 0.9f}, tote_colors); break;
        case FittingKind::containers: stack(m, size, {2.5f, 2.3f, 6.2f}, container_colors); break;
        case FittingKind::life_ring: life_ring(m); break;
        case FittingKind::life_raft: life_raft(m); break;
        case FittingKind::funnel: funnel(m, size); break;
        case FittingKind::railing: railing(m, size); break;
        case FittingKind::canopy: canopy(m, size); break;
        case FittingKind::tower: tower(m, size); break;
        case FittingKind::crane: crane(m, size); break;
        case FittingKind::ladder: ladder(m, to); break;
        case FittingKind::dome:
            m.lathe({{size.x * 0.3f, 0},
                     {size.x / 2, size.y * 0.3f},
                     {size.x * 0.47f, size.y * 0.65f},
                     {size.x * 0.28f, size.y * 0.92f},
                     {0, size.y}},
                    8);
            break;
    }
}

}  // namespace

void model_fitting(MeshBuilder& m, const Fitting& fitting, const HullLines& lines) {
    const Vec2 place = fitting.on.value_or(Vec2{0});
    // `at` wins over `on`, which gives only x and z and leaves the height to the deck at that z.
    const Vec3 foot = fitting.at.value_or(Vec3{place.x, lines.deck_height(place.y), place.y});
    const auto model = [&] {
        m.at(foot, fitting.euler.value_or(Vec3{0}), [&] {
            const Color usual = fitting.kind == FittingKind::life_ring ? rescue : white;
            fitting.paint ? use(m, *fitting.paint) : use(m, fitting.color.value_or(usual));
            model_about_foot(m, fitting, foot);
        });
    };
    // The placing is part of what is mirrored, so the copy stands on the other side of the boat.
    if (fitting.mirrored.value_or(false))
        m.mirrored(model);
    else
        model();
}

HelmLayout helm_layout(const HelmDesign& helm) {
    // All these points are relative to the helm's own place. The default eye is 1.26 m up when
    // seated and 1.66 m when standing.
    const float dash = helm.seated.value_or(false) ? 0.58f : 0.98f;
    return {.wheel = {-0.06f, dash + 0.02f, 0.4f},
            .throttle = {0.34f, dash - 0.04f, 0.42f},
            .compass = {-0.06f, dash + 0.12f, 0.72f},
            .eye = helm.eye.value_or(Vec3{0, dash + 0.68f, -0.35f})};
}

void model_helm(MeshBuilder& m, const HelmDesign& helm) {
    // This undoes the 0.02 that the layout adds for the wheel, so the two numbers must change
    // together.
    const float dash = helm_layout(helm).wheel.y - 0.02f;
    m.at(helm.at, [&] {
        const Outline side{{0.5f, 0}, {0.42f, dash - 0.14f}, {0.58f, dash + 0.12f}, {0.86f, dash + 0.12f}, {1.05f, 0}};
        use(m, Surface::cabin, 0.95f).extrude_x(side, -0.4f, 0.4f);
        // The panel follows the slope of the console about 1 cm in front of it, so it is not
        // buried in the face.
        use(m, iron).polygon({{-0.35f, dash - 0.1f, 0.435f},
                              {-0.35f, dash + 0.1f, 0.558f},
                              {0.35f, dash + 0.1f, 0.558f},
                              {0.35f, dash - 0.1f, 0.435f}},
                             -axis::forward);
        m.at({0.2f, dash + 0.2f, 0.68f}, {15, 12, 0}, [&] {
            m.box(Vec3{0}, {0.24f, 0.17f, 0.05f});
            use(m, Color::hex(0x57c7c0)).box({0, 0, -0.02f}, {0.2f, 0.13f, 0.02f});
        });
        if (helm.seated.value_or(false))
            m.at({0, 0, -0.08f}, [&] { seat(use(m, Surface::trim), {0.55f, 0.42f, 0.45f}); });
    });
}

MastLayout mast_layout(const BoatModel& model) {
    // A hull of 11 m has a scale of 1 and one of 22 m a scale of 2, while the limits hold from 5.5
    // m down and 24.2 m up.
    const float scale = std::clamp(model.hull.length / 11, 0.5f, 2.2f), height = model.mast.height;
    const float yard = height * 0.7f, half = 0.55f * scale;
    return {.scale = scale,
            .radar = {0, height * 0.4f, 0.36f * scale},
            .starboard_light = {half, yard + 0.08f * scale, 0},
            .starboard_antenna = {half * 0.62f, yard, 0},
            .searchlight = {0, height * 0.88f, 0.14f * scale},
            .floodlight = {0, height * 0.58f, -0.16f * scale}};
}

void model_mast(MeshBuilder& m, const BoatModel& model) {
    const MastLayout mast = mast_layout(model);
    // The yard's height and half length are read back from the antenna and the light, so moving
    // either of those in the layout moves the yard too.
    const float k = mast.scale, yard = mast.starboard_antenna.y, half = mast.starboard_light.x;
    m.at(model.mast.at, [&] {
        use(m, white).cone(Vec3{0}, {0, model.mast.height, 0}, 0.075f * k, 0.04f * k, 6);
        m.beam({-half, yard, 0}, {half, yard, 0}, Vec2{0.07f, 0.05f} * k);
        // The top of this shelf comes level with the radar's point, and its after end all but
        // touches the middle of the mast.
        m.box(mast.radar - Vec3{0, 0.02f, 0.1f} * k, Vec3{0.26f, 0.04f, 0.5f} * k);
        use(m, iron).cone(mast.searchlight - axis::forward * (0.14f * k), mast.searchlight, 0.05f * k, 0.085f * k, 6);
        // The housing ends 0.01 of the scale ahead of the lamp's point, which therefore stays
        // outside it.
        m.box(mast.floodlight + axis::forward * (0.06f * k), Vec3{0.2f, 0.11f, 0.1f} * k);
        use(m, Color::hex(0x1f8a4c)).box(mast.starboard_light, Vec3{0.09f * k});
        use(m, Color::hex(0xb3261e)).box(mast.starboard_light * Vec3{-1, 1, 1}, Vec3{0.09f * k});
    });
}

}  // namespace brinehold
