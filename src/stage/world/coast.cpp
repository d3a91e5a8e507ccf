/*
 * Turns the planned outlines and islets into closed shore rings, then answers questions about
 * height, land and colour from them. The constructor does the building: it settles the list of
 * towns, bends the roughened rings to their quays, and cuts the rings into boxed stretches. The
 * queries are const and read those stretches, with `inland` as the base on which `wild_height`
 * rests. `height` blends that wild land into a town's own slope, and `ground` samples `height` at
 * facet corners.
 */
#include "stage/world/coast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/storage/content.h"
#include "stage/models/shore/palette.h"

namespace brinehold {

namespace {

constexpr float shore_step = 90;
constexpr std::size_t stretch_points = 24;
/// The natural waterline of a harbour lies under its quay.
constexpr float town_shore_x = -60;

enum Seed : std::uint32_t { coves = 1, cliffs, hills, knolls, trees, fields, speckle };

float distance_squared(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

// Clamping to the box gives its nearest point, so a place inside the box is at distance 0.
float distance_squared(Vec2 place, const Area& box) {
    return distance_squared(place, glm::clamp(place, box.min, box.max));
}

// Projects onto the line and clamps to the segment's ends. From (0, 0) to (10, 0), the place (13,
// 4) projects to 1.3, is held at 1, and gives 9 + 16 = 25. The ends must differ, as their squared
// distance is the divisor.
float distance_squared(Vec2 place, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return distance_squared(place, from + along * clamp01(glm::dot(place - from, along) / glm::dot(along, along)));
}

// Needs at least one point, since the box starts from the first.
Area box_around(const std::vector<Vec2>& points) {
    Area box{points.front(), points.front()};
    for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

/// Points about `shore_step` apart on a closed curve through the corners.
std::vector<Vec2> ring_through(const std::vector<Vec2>& corners) {
    std::vector<Vec2> ring;
    const auto corner = [&](std::size_t i) { return on_chart(corners[i % corners.size()]); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners 450 metres apart get 5 steps; a gap of 100 metres gets 2, the least allowed.
        const int steps = std::max(2, int(glm::distance(corner(i + 1), corner(i + 2)) / shore_step));
        const Path curve = spline({corner(i), corner(i + 1), corner(i + 2), corner(i + 3)}, steps);
        // Keeps the samples between the two middle corners and leaves out the last, which the next
        // turn of the loop adds as its first. The outer corners only shape the bend.
        for (int step = steps; step < 2 * steps; ++step) ring.emplace_back(curve[step].x, curve[step].z);
    }
    return ring;
}

std::vector<Vec2> outline_of(const IsletPlan& islet) {
    constexpr int corners = 9;
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const Vec2 direction{std::cos(2 * pi * float(i) / corners), std::sin(2 * pi * float(i) / corners)};
        // The noise is read on a small circle around the islet's own position, so the outline
        // meets itself without a jump and differs from islet to islet.
        outline.push_back(islet.at + islet.radii * direction * (1 + 0.35f * noise(islet.at + direction * 1.6f)));
    }
    return outline;
}

/// The slope behind a harbour, `inland` metres from its waterline: level under the quay, then the town's hill.
float town_height(float inland, float hill) {
    // With a hill of 20, a place 175 metres inland gets 1.2 for the quay plus 20 * 130 / 260,
    // which makes 11.2.
    constexpr float level_until = 45, hill_length = 260;
    if (inland < 0) return std::max(inland * 0.3f, Coast::deepest);
    return std::min(inland * 0.06f, 1.2f) + hill * std::clamp(inland - level_until, 0.0f, hill_length) / hill_length;
}

}  // namespace

Coast::Coast(const CoastPlan& plan, std::vector<HarbourPlan> harbours) : towns_(std::move(harbours)) {
    // Must come before any shore is added, because `bent_to_harbours` reads the towns, and a
    // harbour that is not ashore must not pull on the coast.
    std::erase_if(towns_, [](const HarbourPlan& harbour) { return !harbour.ashore(); });
    for (const auto& outline : plan.outlines) add_shore(outline, 170);
    // Roughness follows the smaller radius, so drift stays in proportion to the islet: radii of
    // 100 and 60 give 18.
    for (const IsletPlan& islet : plan.islets)
        add_shore(outline_of(islet), 0.3f * std::min(islet.radii.x, islet.radii.y));

    // The stretch boxes already bound the shore points, so their corners are enough. There must be
    // at least one stretch.
    std::vector<Vec2> corners;
    for (const Stretch& stretch : stretches_) corners.insert(corners.end(), {stretch.box.min, stretch.box.max});
    extent_ = box_around(corners);
}

void Coast::add_shore(const std::vector<Vec2>& outline, float roughness) {
    std::vector<Vec2>& shore = shores_.emplace_back(ring_through(outline));
    for (Vec2& point : shore) {
        // The offset of 50 reads another part of the same noise, so that x and y drift
        // differently. Bending comes after the drift, otherwise the roughness would disturb the
        // waterline at the quay.
        const Vec2 drift{fractal_noise(point / 800.0f, 3, coves), fractal_noise(point / 800.0f + 50.0f, 3, coves)};
        point = bent_to_harbours(point + drift * roughness);
    }
    for (std::size_t first = 0; first < shore.size(); first += stretch_points) {
        Stretch& stretch = stretches_.emplace_back();
        // The inclusive end repeats the next stretch's first point, so no segment is lost between
        // stretches, and the modulo closes the ring. A ring of 50 points gives 0 to 24, 24 to 48,
        // and then 48, 49, 0.
        for (std::size_t i = first; i <= std::min(first + stretch_points, shore.size()); ++i)
            stretch.points.push_back(shore[i % shore.size()]);
        stretch.box = box_around(stretch.points);
    }
}

Vec2 Coast::bent_to_harbours(Vec2 point) const {
    for (const HarbourPlan& town : towns_) {
        const Vec2 away = glm::abs(point - town.at);
        // The pull is full within 300 metres in y and 700 in x of the town, and gone at 800 and
        // 1100. Where it is full, the point's x becomes the town's waterline.
        const float pull = smooth_step(800, 300, away.y) * smooth_step(1100, 700, away.x);
        point.x = lerp(point.x, town.at.x + town_shore_x, pull);
    }
    return point;
}

bool Coast::is_land(Vec2 place) const {
    // A line north from land crosses the shore an odd number of times.
    bool land = false;
    for (const Stretch& stretch : stretches_) {
        if (place.y < stretch.box.min.y || place.y > stretch.box.max.y) continue;
        for (std::size_t i = 1; i < stretch.points.size(); ++i) {
            const Vec2 a = stretch.points[i - 1], b = stretch.points[i];
            // Counts crossings at a smaller x than the place. The strict comparison on both ends
            // counts a corner lying exactly at `place.y` once where the shore passes through, and
            // skips segments of constant y, which would make `inverse_lerp` divide by zero.
            if ((a.y > place.y) != (b.y > place.y) && lerp(a.x, b.x, inverse_lerp(a.y, b.y, place.y)) < place.x)
                land = !land;
        }
    }
    return land;
}

float Coast::inland(Vec2 place) const {
    float nearest = std::numeric_limits<float>::max();
    // A first bound from one point per stretch lets the next loop skip stretches whose box is no
    // nearer. Distances stay squared until the end.
    for (const Stretch& stretch : stretches_) nearest = std::min(nearest, distance_squared(place, stretch.points[0]));
    for (const Stretch& stretch : stretches_) {
        if (distance_squared(place, stretch.box) >= nearest) continue;
        for (std::size_t i = 1; i < stretch.points.size(); ++i)
            nearest = std::min(nearest, distance_squared(place, stretch.points[i - 1], stretch.points[i]));
    }
    return is_land(place) ? std::sqrt(nearest) : -std::sqrt(nearest);
}

// Null when there are no towns.
const HarbourPlan* Coast::nearest_town(Vec2 place) const {
    const auto town =
        std::ranges::min_element(towns_, {}, [&](const HarbourPlan& each) { return distance_squared(place, each.at); });
    return town == towns_.end() ? nullptr : &*town;
}

float Coast::settled(Vec2 place) const {
    const HarbourPlan* town = nearest_town(place);
    return town ? smooth_step(560, 270, glm::distance(place, town->at + Vec2{town_shore_x, 0})) : 0;
}

float Coast::ruggedness(Vec2 place) const { return smooth_step(-0.1f, 0.3f, noise(place / 1500.0f, cliffs)); }

float Coast::woods(Vec2 place) const { return smooth_step(-0.15f, 0.15f, fractal_noise(place / 420.0f, 2, trees)); }

float Coast::wild_height(Vec2 place) const {
    const float from_shore = inland(place), rugged = ruggedness(place);
    // Gentle beaches rise 6 metres in 100, cliffs 60.
    const float slope = lerp(0.06f, 0.6f, rugged);
    if (from_shore < 0) return std::max(from_shore * slope, deepest);

    const float knoll = fractal_noise(place / 260.0f, 2, knolls), hill = fractal_noise(place / 1300.0f, 3, hills);
    // The first term is the shore itself, capped at 4 metres for a beach and about 30 for cliffs:
    // a beach reaches 3 metres at 50 inland and stays at 4 from 67. The rest add knolls and hills
    // that start from 0 further in, so the land has no steps.
    return std::min(from_shore * slope, lerp(4, 30 + 12 * knoll, rugged)) +
           smooth_step(40, 320, from_shore) * (18 + 16 * knoll) +
           smooth_step(150, 1300, from_shore) * (95 + 85 * hill) +
           smooth_step(1100, 2800, from_shore) * (70 + 45 * hill);
}

float Coast::height(Vec2 place) const {
    const float in_town = settled(place);
    if (in_town == 0) return wild_height(place);
    // `settled` is above 0 only if there is a town, so the pointer can be followed here.
    const HarbourPlan& town = *nearest_town(place);
    // Town land lies towards smaller x. With the town at x = 1000 the waterline is at 940, and a
    // place at 900 is 40 metres inland.
    return lerp(wild_height(place), town_height(town.at.x + town_shore_x - place.x, town.town->hill), in_town);
}

float Coast::ground(Vec2 place) const {
    // `floor` rounds down at negative places too: x = -10 falls in the facet from -40, at 0.75 of
    // its width.
    const Vec2 corner = glm::floor(place / facet_size) * facet_size, within = (place - corner) / facet_size;
    const auto across = [&](float z) {
        return lerp(height(corner + Vec2{0, z}), height(corner + Vec2{facet_size, z}), within.x);
    };
    return lerp(across(0), across(facet_size), within.y);
}

Color Coast::ground_color(Vec3 point, Vec3 normal) const {
    const Vec2 place{point.x, point.z};
    const float shade = 1 + 0.05f * noise(place / 23.0f, speckle);
    // Steepness is tested first, so ground tilted more than about 26 degrees is rock at any
    // height, even on the beach.
    if (normal.y < 0.9f) return lerp(shore::dark_rock, shore::rock, 0.4f + noise(place / 17.0f, speckle));
    if (point.y < 2.6f) {
        // Sand goes from wet at 2 metres below the sea to dry at sea level.
        const Color beach = lerp(shore::wet_sand, shore::sand, (point.y + 2) / 2);
        return lerp(beach, shore::rock, ruggedness(place) - settled(place)).scaled(shade);
    }
    Color turf = shore::meadow;
    if (const HarbourPlan* town = nearest_town(place))
        turf = lerp(turf, town->town->turf, smooth_step(2200, 900, glm::distance(place, town->at)));
    const Color open = lerp(turf * Color{0.78f, 0.88f, 0.86f}, turf, 0.5f + noise(place / 170.0f, fields));
    const Color lowland = lerp(open, shore::forest, woods(place) * (1 - settled(place)));
    const Color upland = lerp(shore::heath, shore::rock, smooth_step(215, 270, point.y));
    return lerp(lowland, upland, smooth_step(140, 210, point.y)).scaled(shade);
}

CoastPtr read_coast(const Content& content) {
    return std::make_shared<const Coast>(content.read<CoastPlan>("coast.json"), read_harbours(content));
}

}  // namespace brinehold
