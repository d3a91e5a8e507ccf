/*
 * Builds a flat disc of rings and sectors about the eye, finer near the middle, and draws the
 * patches of it that are in view. The mesh is built again when the quality setting changes its
 * coarseness. Patches lie in the index buffer in the order they are listed, which lets draw() join
 * neighbours into one call.
 */
#include "engine/backend/gl/sea_grid.h"

#include <algorithm>
#include <cmath>

namespace brinehold::gl {
namespace {

/// Metres: within the first the rings are evenly spaced, and beyond the second the sea is drawn flat.
constexpr float evenly_spaced_within = 22, swell_ends = 450, horizon = 40000;
constexpr int rings_per_patch = 12, sectors_per_patch = 3;

// At a coarseness of 0.1 the steps are 2.2 metres out to 22, then a tenth of the radius, then
// three tenths beyond 450. The last ring lies at or past the horizon. A coarseness of 0 would
// never get there.
std::vector<float> ring_radii(float coarseness) {
    std::vector<float> radii{0};
    while (radii.back() < horizon) {
        const float last = radii.back();
        radii.push_back(last + (last < swell_ends ? std::max(last, evenly_spaced_within) * coarseness : last * 0.3f));
    }
    return radii;
}

}  // namespace

float SeaGrid::coarseness(const View& view) {
    // A quality name added without a number here would get 0, and ring_radii would not end.
    constexpr std::array<float, GraphicsSettings::quality_names.size()> at_quality{0.1f,  0.085f, 0.07f,
                                                                                   0.06f, 0.05f,  0.035f};
    return at_quality[view.graphics.settings.level()];
}

void SeaGrid::build(float coarseness) {
    const std::vector<float> radii = ring_radii(coarseness);
    const int rings = int(radii.size()) - 1;
    // Rounded down to whole patches: 0.1 gives 62.8, then 20 patches of 3, so 60 sectors. The
    // angle between them is then close to the coarseness, which keeps the cells beyond 22 metres
    // nearly square out to where the swell ends.
    const int sectors = int(2 * pi / coarseness / sectors_per_patch) * sectors_per_patch;
    std::vector<Vec2> points;
    for (const float radius : radii) {
        for (int sector = 0; sector < sectors; ++sector) {
            const float angle = 2 * pi * float(sector) / float(sectors);
            points.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
        }
    }

    std::vector<std::uint32_t> indices;
    patches_.clear();
    const auto add_patch = [&](int first_ring, int first_sector) {
        const std::size_t first = indices.size();
        // The sector past the last wraps round to the first, which closes the circle without
        // doubled points.
        const auto at = [&](int ring, int sector) { return std::uint32_t(ring * sectors + sector % sectors); };
        for (int ring = first_ring; ring < std::min(first_ring + rings_per_patch, rings); ++ring)
            for (int sector = first_sector; sector < first_sector + sectors_per_patch; ++sector)
                indices.insert(indices.end(), {at(ring, sector), at(ring + 1, sector), at(ring + 1, sector + 1),
                                               at(ring, sector), at(ring + 1, sector + 1), at(ring, sector + 1)});
        const auto place = [&](std::size_t i) { return Vec3{points[indices[i]].x, 0, points[indices[i]].y}; };
        Bounds box{place(first), place(first)};
        for (std::size_t i = first; i < indices.size(); ++i) box.include(place(i));
        patches_.push_back({box, first, indices.size() - first});
    };
    for (int ring = 0; ring < rings; ring += rings_per_patch)
        for (int sector = 0; sector < sectors; sector += sectors_per_patch) add_patch(ring, sector);

    array_.load(points, {{2, 0}}, GL_STATIC_DRAW);
    array_.load_indices(indices);
    built_coarseness_ = coarseness;
}

void SeaGrid::draw(const View& view, float wave_height) {
    if (built_coarseness_ != coarseness(view)) build(coarseness(view));
    const Frustum frustum(view.view_projection);
    // The boxes are flat and centred on the origin, so they are moved to the eye and stretched up
    // and down by the waves' height before the test.
    const Vec3 centre{view.eye.x, 0, view.eye.z}, swell = axis::up * wave_height;
    // Neighbours that are both in view go in one draw.
    std::size_t first = 0, count = 0;
    for (const Patch& patch : patches_) {
        if (!frustum.touches({patch.box.min + centre - swell, patch.box.max + centre + swell})) continue;
        // Patches of 216 indices start at 0, 216 and 432. If the middle one is out of view, the
        // third starts at 432 and not at 0 + 216, so the first is drawn and a new run begins.
        if (patch.first_index != first + count) {
            if (count > 0) array_.draw_indexed(first, count);
            first = patch.first_index, count = 0;
        }
        count += patch.index_count;
    }
    if (count > 0) array_.draw_indexed(first, count);
}

}  // namespace brinehold::gl
