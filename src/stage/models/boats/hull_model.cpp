/*
 * Turns the curves of HullLines into the mesh of a hull: painted skin, decks and bulwarks, then
 * side furniture and an optional collar. The usual pattern is a function that gives a short path
 * at one station, and the paths of successive stations are stitched into a sheet. Modelling is
 * done on the starboard side, where x is positive, and mirrored, while pieces that cross the
 * centre line join a path to its port twin. A paint chosen with use stays in force until the next
 * one, so the order of calls matters.
 */
#include <algorithm>

#include "stage/models/boats/shipwright.h"

namespace brinehold {
namespace {

using Section = std::function<Path(float t)>;

Vec3 to_port(Vec3 point) { return {-point.x, point.y, point.z}; }

std::vector<Path> sections(const std::vector<float>& stations, const Section& section) {
    std::vector<Path> rows;
    for (const float t : stations) rows.push_back(section(t));
    return rows;
}

/// A strip of the side, and its continuation across the stern.
void strake(MeshBuilder& m, const HullLines& lines, const Section& section) {
    m.mirrored([&] { m.sheet(sections(lines.stations(), section), axis::right); });
    // The row at station 0 and its port twin close the stern. The bow needs no such piece, since
    // the beam there is 0 and the sides meet.
    const Path starboard = section(0);
    Path port;
    for (const Vec3& point : starboard) port.push_back(to_port(point));
    m.sheet({port, starboard}, -axis::forward);
}

void model_skin(MeshBuilder& m, const HullLines& lines) {
    const HullDesign& hull = lines.design();
    // The strips share their edges, so no gap shows between them. For a freeboard of 1 the bottom
    // paint ends at 0.12, the stripe at 0.192, and the trim takes the top 0.13.
    const float boot = 0.05f + 0.07f * hull.freeboard, band = 0.05f + 0.08f * hull.freeboard;
    const auto between = [&](float t, float low, float high, int panels) {
        Path points;
        for (int i = 0; i <= panels; ++i) points.push_back(lines.skin(t, lerp(low, high, float(i) / float(panels))));
        return points;
    };
    use(m, hull.bottom);
    strake(m, lines, [&](float t) { return between(t, -hull.draught, boot, 2); });
    use(m, Surface::cabin);
    strake(m, lines, [&](float t) { return between(t, boot, boot * 1.6f, 1); });

    // Decals lie over the whole side: u from stern to bow, v from the waterline to the sheer.
    use(m, Surface::hull).map_uv([&](Vec3 p) {
        const float t = lines.station_at(p.z);
        return Vec2{t, p.y / lines.sheer(t)};
    });
    strake(m, lines, [&](float t) { return between(t, boot * 1.6f, lines.sheer(t) - band, 3); });
    // Without this reset the trim would inherit the decal mapping.
    m.map_uv({});

    use(m, Surface::trim);
    strake(m, lines, [&](float t) {
        // Bulges out by a quarter of the band. At the stem the bulge is 0, to keep both sides
        // meeting on the centre line; at the stern it also goes aft, as the same row forms the
        // strip across the transom.
        const Vec3 proud{t < 1 ? band * 0.25f : 0, 0, t == 0 ? -band * 0.25f : 0};
        const Vec3 foot = lines.skin(t, lines.sheer(t) - band);
        return Path{foot, foot + proud + axis::up * (band * 0.3f), lines.rail(t)};
    });
}

/// The cap of the bulwark and its inner face down to a deck, between two stations.
void model_bulwark(MeshBuilder& m, const HullLines& lines, const std::vector<float>& stations,
                   const std::function<float(float)>& floor) {
    const auto cap = [&](float t) { return Path{lines.rail(t), lines.inside(t, lines.sheer(t))}; };
    const auto face = [&](float t) { return Path{lines.inside(t, lines.sheer(t)), lines.inside(t, floor(t))}; };
    const auto across = [&](float t) {
        // The deck is cambered: its middle is higher by 2% of the half width, 0.03 where that is
        // 1.5. The path already spans both sides, so it stays out of the mirrored block.
        const Vec3 edge = lines.inside(t, floor(t));
        return Path{to_port(edge), Vec3{0, edge.y + edge.x * 0.02f, edge.z}, edge};
    };
    m.mirrored([&] {
        use(m, Surface::cabin).sheet(sections(stations, cap), axis::up);
        use(m, Surface::cabin, 0.86f).sheet(sections(stations, face), -axis::right);
    });
    use(m, Surface::deck).map_uv([](Vec3 p) { return Vec2{p.z, p.x}; });
    m.sheet(sections(stations, across), axis::up).map_uv({});
}

void cross_wall(MeshBuilder& m, Vec3 first, Vec3 second, Vec3 outward) {
    m.sheet({{to_port(first), to_port(second)}, {first, second}}, outward);
}

void model_decks(MeshBuilder& m, const HullLines& lines) {
    const HullDesign& hull = lines.design();
    const float step = lines.station_at(hull.foredeck);
    std::vector<float> well, fore;
    for (const float t : lines.stations()) {
        // The step belongs to both lists, so the two decks meet there without a gap. The exact
        // comparison works because stations() inserts this very value.
        if (t <= step) well.push_back(t);
        if (t >= step) fore.push_back(t);
    }
    const auto foredeck = [&](float t) { return lines.sheer(t) - hull.fore_bulwark; };
    model_bulwark(m, lines, well, [&](float) { return hull.deck; });
    model_bulwark(m, lines, fore, foredeck);

    const Vec3 stern_top = lines.inside(0, lines.sheer(0));
    cross_wall(use(m, Surface::cabin), lines.rail(0), stern_top, axis::up);
    cross_wall(use(m, Surface::cabin, 0.86f), stern_top, lines.inside(0, hull.deck), axis::forward);
    cross_wall(m, lines.inside(step, foredeck(step)), lines.inside(step, hull.deck), -axis::forward);

    const auto lid = [&](float t) {
        const Vec3 edge = lines.inside(t, lines.sheer(t)) - axis::up * 0.01f;
        return Path{to_port(edge), edge};
    };
    use(m, Surface::water_mask).sheet(sections(well, lid), axis::up);
}

/// The stations of a run.
std::vector<float> along(const Run& run, const HullLines& lines) {
    std::vector<float> stations;
    // Both ends count: -2 to 2 with a count of 5 gives z of -2, -1, 0, 1 and 2.
    for (int i = 0; i < run.count; ++i)
        stations.push_back(lines.station_at(lerp(run.from, run.to, inverse_lerp(0, float(run.count - 1), float(i)))));
    return stations;
}

void model_guard_rail(MeshBuilder& m, const HullLines& lines, const Run& run) {
    const HullDesign& hull = lines.design();
    Path feet;
    for (const float t : along(run, lines)) feet.push_back(lerp(lines.rail(t), lines.inside(t, lines.sheer(t)), 0.6f));
    // A run that reaches the bow ends on the centre line, where its mirrored copy joins it. For a
    // length of 10 that means a run to 4.7 or beyond.
    if (run.to >= hull.length * 0.47f) feet.back().x = 0;
    // With a fore bulwark of 0.2, a length of 10 gives 0.48, and a length of 20 stops at 0.8
    // instead of 0.86.
    const float height = std::min(0.1f + hull.length * 0.038f, std::max(0.45f, 1 - hull.fore_bulwark));
    model_railing(m, feet, height, 0.014f + hull.length * 0.0007f);
}

void model_side_furniture(MeshBuilder& m, const HullLines& lines) {
    const HullDesign& hull = lines.design();
    if (hull.guard_rail) model_guard_rail(m, lines, *hull.guard_rail);
    if (hull.portholes)
        for (const float t : along(*hull.portholes, lines)) {
            const float y = lines.sheer(t) * 0.68f, radius = 0.07f + hull.length * 0.004f;
            const Vec3 centre = lines.skin(t, y), out = lines.normal(t, y);
            use(m, boat_colors::steel).disc(centre + out * (radius * 0.2f), out, radius * 1.3f, 8);
            use(m, Surface::window).disc(centre + out * (radius * 0.3f), out, radius, 8);
        }
    if (hull.fenders)
        for (const float t : along(*hull.fenders, lines)) {
            const float radius = 0.16f + hull.length * 0.008f, y = lines.sheer(t) - 1.8f * radius;
            const Vec3 out = lines.normal(t, y);
            use(m, boat_colors::rubber)
                .torus(lines.skin(t, y) + out * (radius * 0.35f), out, radius, radius * 0.4f, 7, 4);
        }
}

/// It runs right round a narrow stern, and ends in two cones beside a wide one.
void model_collar(MeshBuilder& m, const HullLines& lines, float radius) {
    const bool closed = lines.design().transom < 0.6f;
    const Vec3 corner = lines.rail(0) - Vec3{radius * 0.5f, radius * 0.4f, 0};
    // A closed collar starts on the centre line behind the stern; an open one starts two radii aft
    // of the corner, at the tip of its cone.
    Path tube{closed ? Vec3{0, corner.y, corner.z - radius / 2} : corner - axis::forward * (2 * radius)};
    for (const float t : lines.stations()) {
        const Vec3 rail = lines.rail(t);
        tube.push_back({std::max(0.0f, rail.x - radius * 0.5f), rail.y - radius * 0.4f, rail.z - radius * 0.5f * t});
    }
    // Walks back from the last point but one, so the stem isn't doubled: 15 points become 29. A
    // closed tube ends where it began.
    for (std::size_t i = tube.size() - 1; i-- > 0;) tube.push_back(to_port(tube[i]));
    const auto thickness = [=](float along) { return !closed && (along == 0 || along == 1) ? radius * 0.3f : radius; };
    use(m, Surface::trim).tube(tube, thickness, 8);
}

}  // namespace

void model_railing(MeshBuilder& m, const Path& feet, float height, float thickness) {
    use(m, boat_colors::steel).smooth(130);
    Path top, middle;
    for (const Vec3& foot : feet) {
        top.push_back(foot + axis::up * height);
        middle.push_back(foot + axis::up * (height / 2));
        m.tube({foot, top.back()}, thickness, 3);
    }
    m.tube(top, thickness * 1.25f, 3);
    if (height > 0.7f) m.tube(middle, thickness * 0.8f, 3);
    m.smooth();
}

void model_hull(MeshBuilder& m, const HullLines& lines) {
    model_skin(m, lines);
    model_decks(m, lines);
    // Skin and decks mirror themselves and the collar runs round both sides, so only the furniture
    // is mirrored here.
    m.mirrored([&] { model_side_furniture(m, lines); });
    if (const auto radius = lines.design().collar) model_collar(m, lines, *radius);
}

}  // namespace brinehold
