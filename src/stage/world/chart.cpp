/*
 * Draws the sea chart as two flat sheets under the point of origin, on the layer that the map
 * cameras see. The lower sheet holds the bands of water along the shores, the harbour works and a
 * compass rose; the upper one holds the land, coloured by a relief texture. Meshes and texture are
 * described by functions that capture the coast by shared pointer and the harbours by copy, so
 * they do not depend on build_chart's arguments staying alive. The land has to lie above the water
 * sheet, because the bands also run some way inland.
 */
#include <array>
#include <cmath>

#include "engine/base/parallel.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/preloaded.h"
#include "game/core/game_manager.h"
#include "stage/models/shore/town_model.h"
#include "stage/stage.h"
#include "stage/world/scenery.h"

namespace brinehold {

namespace {

/// The water within `reach` metres of the shore, traced through every `stride`th point of it.
struct DepthBand {
    float reach;
    std::size_t stride;
    Color color;
};
// Widest first, so that each narrower band is laid over the ones before it. The last is the dark
// shoreline, whose colour the harbour works borrow through back().
constexpr std::array<DepthBand, 4> depth_bands{{{1500, 8, Color::hex(0x246287)},
                                                {750, 5, Color::hex(0x2f769a)},
                                                {280, 3, Color::hex(0x4897b2)},
                                                {26, 1, Color::hex(0x12303f)}}};
constexpr Color lowland = Color::hex(0xeadcae), slopes = Color::hex(0xcdd0a0), highland = Color::hex(0xc9a877),
                faint_ink = Color::hex(0xcfe6f0, 0.16f);
// A coast 35 km wide gets 500 texels across.
constexpr float metres_per_texel = 70;

/// Whether a ring runs with its land to the left or the right: 1 or -1.
float winding(const std::vector<Vec2>& ring) {
    // The shoelace sum, taken from the first point to keep the products small and the floats exact
    // enough far from zero. The unit square (0,0), (1,0), (1,1), (0,1) adds up to 2 and gives 1;
    // the reverse order gives -1, and so does a ring without area.
    float twice_area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i] - ring[0], b = ring[(i + 1) % ring.size()] - ring[0];
        twice_area += a.x * b.y - a.y * b.x;
    }
    return twice_area > 0 ? 1 : -1;
}

/// A ribbon to seaward of the shore, rounded at the headlands. In the bays it overlaps itself, which does not show.
void add_band(MeshBuilder& m, const std::vector<Vec2>& shore, const DepthBand& band) {
    constexpr std::size_t fewest_corners = 9;
    constexpr float degrees_per_wedge = 18;
    // Small islands are thinned less, to keep their shape: 45 points give 45 / 9 = 5 instead of 8,
    // and so 9 corners. Under 9 points the quotient is 0 and the clamp makes it 1. An empty shore
    // ends with a count of 0 and draws nothing.
    const std::size_t stride = std::clamp<std::size_t>(shore.size() / fewest_corners, 1, band.stride);
    const std::size_t count = shore.size() / stride;
    const float seaward = winding(shore) * band.reach;
    // The remainder is taken before the multiplication, so corner(count) is corner(0) and the
    // ribbon closes. Points left over by the stride are skipped.
    const auto corner = [&](std::size_t i) { return on_chart(shore[i % count * stride]); };
    const auto offset = [&](std::size_t i) {
        return glm::cross(axis::up, normalized(corner(i + 1) - corner(i))) * seaward;
    };
    m.color(band.color);
    for (std::size_t i = 0; i < count; ++i) {
        // The ribbon also reaches 0.4 of its width inland, which fills the water between the
        // straight chord and the shore points it skips. The land sheet covers the rest.
        const Vec3 from = corner(i), to = corner(i + 1), out = offset(i), landward = out * -0.4f;
        m.quad(from + landward, from + out, to + out, to + landward);
        const float turn = signed_angle(out, offset(i + 1), axis::up);
        // In a bay the neighbouring quads already overlap. At a headland they leave a gap, filled
        // by a fan: a turn of 50 degrees takes 3 wedges. A turn of 0 passes this test but makes 0
        // wedges, so spoke is not called and nothing is divided by 0.
        if (turn * seaward > 0) continue;
        const float wedges = std::ceil(std::abs(turn) / degrees_per_wedge);
        const auto spoke = [&](float wedge) { return to + angle_axis(turn * wedge / wedges, axis::up) * out; };
        for (float wedge = 0; wedge < wedges; ++wedge) m.triangle(to, spoke(wedge), spoke(wedge + 1));
    }
}

/// A harbour's quay and breakwaters, to steer in by.
void add_harbour_works(MeshBuilder& m) {
    using namespace harbour_layout;
    constexpr Vec2 wall{20, 1};
    m.color(depth_bands.back().color).box({quay_x - quay_depth / 2, 0, 0}, {quay_depth, 1, 2 * quay_reach});
    for (const float side : {-1.0f, 1.0f}) {
        const Path crest = town_layout::breakwater_line(side);
        for (std::size_t i = 1; i < crest.size(); ++i) m.beam(crest[i - 1], crest[i], wall);
    }
}

void add_compass_rose(MeshBuilder& m, Vec3 centre, float radius) {
    // Modelled at a radius of 1 and scaled up, so the lengths below are fractions of the radius.
    m.at(centre, Vec3{0}, Vec3{radius}, [&] {
        // x is the turn in degrees and y the length. The short diagonal points go first, and the
        // four long ones over them.
        for (const Vec2 points : {Vec2{45, 0.62f}, Vec2{0, 1}})
            m.at(Vec3{0}, {0, points.x, 0}, Vec3{points.y}, [&] {
                m.radial(4, [&] {
                    m.color(faint_ink.with_alpha(0.4f)).triangle(Vec3{0}, {0.13f, 0, 0.13f}, axis::forward);
                    m.color(faint_ink).triangle(Vec3{0}, {-0.13f, 0, 0.13f}, axis::forward);
                });
            });
        // 72 ticks stand 5 degrees apart.
        m.color(faint_ink.with_alpha(0.3f)).radial(72, [&] {
            m.quad({-0.006f, 0, 0.74f}, {-0.006f, 0, 0.8f}, {0.006f, 0, 0.8f}, {0.006f, 0, 0.74f});
        });
    });
}

/// Buff shores, green slopes and brown heights, shaded as if lit from the north-west.
Color relief_color(float height, float fall) {
    // At a height of 22 the first step is 0.5, midway between lowland and slopes, and the second
    // is still 0. Level ground is scaled by 0.95; a fall of 7.5 reaches the upper limit, and a
    // rise of 25.5 the lower.
    const Color cover = lerp(lowland, slopes, smooth_step(4, 40, height));
    return lerp(cover, highland, smooth_step(70, 240, height)).scaled(std::clamp(0.95f + fall / 150, 0.78f, 1.0f));
}

Bitmap draw_relief(const Coast& coast, glm::ivec2 size) {
    const Area extent = coast.extent();
    // Clamps below zero, so the first row and column can ask for a neighbour to the north-west and
    // get a texel at the edge.
    const auto index = [&](int x, int y) { return std::size_t(std::max(y, 0) * size.x + std::max(x, 0)); };
    // 0 at sea.
    std::vector<float> heights(index(0, size.y));
    // Each row writes its own cells, so the threads need no lock. Shading waits for the second
    // pass because it reads the row before.
    in_parallel(size.y, [&](int y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 place = extent.min + (Vec2{x, y} + 0.5f) / Vec2{size} * extent.size();
            if (coast.is_land(place)) heights[index(x, y)] = coast.height(place);
        }
    });
    // Texels at sea keep the lowland colour, so where the land's outline crosses a texel whose
    // centre is in the water, the edge still looks like shore.
    Bitmap relief(size.x, size.y, lowland);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const float height = heights[index(x, y)]; height != 0)
                relief.set(x, y, relief_color(height, height - heights[index(x - 1, y - 1)]));
    return relief;
}

TexturePtr relief_texture(const CoastPtr& coast) {
    const glm::ivec2 size{coast->extent().size() / metres_per_texel};
    auto relief = std::make_shared<Texture>(size.x, size.y, [coast, size] { return draw_relief(*coast, size); });
    // Drawing it takes longer than a frame, and the chart is opened again after any time away.
    relief->keeps_pixels = true;
    return relief;
}

/// The chart's sheets lie in one plane, and are drawn in `order`: below 0 is under the fish zones.
void add_sheet(Object& chart, MeshPtr mesh, int order, TexturePtr texture = nullptr) {
    const MaterialPtr ink = unlit_material(Color::white, std::move(texture));
    ink->blend = Blend::transparent;
    ink->fogged = false;
    // The faces of a band turn over with the direction in which its shore runs, so both sides must
    // show.
    ink->two_sided = true;
    ink->order = order;
    add_model(chart, "sheet", std::move(mesh), ink);
}

}  // namespace

void build_chart(Stage& stage, const CoastPtr& coast, const std::vector<HarbourPlan>& harbours) {
    Object& chart = stage.single<GameManager>().point_of_origin->add_child("chart");
    chart.layer = stage.scene().layer("chart");
    chart.add<Preloaded>();

    const MeshPtr sea = make_mesh([coast, harbours](MeshBuilder& m) {
        for (const DepthBand& band : depth_bands)
            for (const auto& shore : coast->shores()) add_band(m, shore, band);
        for (const HarbourPlan& harbour : harbours)
            if (harbour.ashore()) m.at(on_chart(harbour.at), [&] { add_harbour_works(m); });
        add_compass_rose(m, {17'500, 0, 12'500}, 3200);
    });
    const MeshPtr land = make_mesh([coast](MeshBuilder& m) {
        const Area extent = coast->extent();
        // Maps the extent to 0 to 1, the same span over which draw_relief spreads its texels; the
        // two must change together.
        m.map_uv([extent](Vec3 at) { return (Vec2{at.x, at.z} - extent.min) / extent.size(); });
        for (const auto& shore : coast->shores()) {
            Path outline;
            for (const Vec2 point : shore) outline.push_back(on_chart(point));
            m.polygon(outline, axis::up);
        }
    });
    // Order 0 is left free between the two sheets for the fish zones.
    add_sheet(chart, sea, -1);
    add_sheet(chart, land, 1, relief_texture(coast));
}

}  // namespace brinehold
