/*
 * Lays out the fishing zones from `zones.json` as flat tinted shapes with trigger volumes, and
 * builds range rings from the same kind of mesh. `build_fishing_grounds` makes the chart materials
 * first, because the zones' renderers use one of them, then adds the zones group by group, and
 * sizes the hotspot pool from their count. Zone models are built once and shared, picked by shape
 * and by a running number.
 */
#include "stage/world/fishing_grounds.h"

#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "stage/screens/zones/chart_colors.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

constexpr int outline_points = 40;
/// Each shape comes in this many slightly different outlines.
constexpr int outline_variants = 4;

/// Of each `ZoneShape`, in x and z, before the zone is given its size.
constexpr Vec2 shape_extents[] = {{1, 1}, {0.75f, 1}, {0.48f, 1}, {0.42f, 0.68f}};

/// A convex, slightly lopsided outline about the origin.
std::vector<Vec3> zone_outline(Vec2 extent, int variant) {
    std::vector<Vec3> points;
    Bounds bounds;
    for (int i = 0; i < outline_points; ++i) {
        const float angle = 2 * pi * float(i) / outline_points, phase = 1.7f * float(variant);
        // The two waves together move the radius by at most 0.11, and the phase turns them
        // differently for each variant.
        const float radius = 1 + 0.06f * std::sin(2 * angle + phase) + 0.05f * std::sin(3 * angle + 2 * phase);
        points.push_back(radius * Vec3{std::sin(angle), 0, std::cos(angle)});
        bounds.include(points.back());
    }
    // Centres the outline and stretches it to the exact extent, which is a full width: a `bank`
    // runs from -0.375 to 0.375 in x and from -0.5 to 0.5 in z.
    for (Vec3& point : points)
        point = (point - bounds.centre()) * Vec3{extent.x / bounds.size().x, 0, extent.y / bounds.size().z};
    return points;
}

/// A clear wash inside the outline, with a firm edge that is `edge` of the way to the centre wide.
MeshPtr washed_shape(const std::vector<Vec3>& outline, float wash, float edge) {
    // Scale and opacity, from the outside in. With a wash of 0.24 and an edge of 0.018, the line
    // is 0.95 opaque from 1 to 0.982, drops to 0.36 by 0.9784, and then thins to 0.12 at the
    // centre.
    const std::pair<float, float> rings[] = {{1, 0.95f}, {1 - edge, 0.95f}, {1 - 1.2f * edge, 1.5f * wash}};
    Geometry shape;
    for (const auto& [scale, alpha] : rings)
        for (const Vec3& point : outline)
            shape.vertices.push_back({.position = point * scale, .color = Color::white.with_alpha(alpha)});
    // The centre comes last, as hotspots are placed towards any vertex but the last.
    shape.vertices.push_back({.color = Color::white.with_alpha(0.5f * wash)});

    // Point `i` of ring `k` is vertex `k * count + i`, and the centre is `3 * count`. With 40
    // points the rings start at 0, 40 and 80 and the centre is 120. Two bands of quads join the
    // rings, and a fan fills the innermost.
    const auto count = std::uint32_t(outline.size());
    auto& triangles = shape.slots.emplace_back();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        for (std::uint32_t ring : {0u, count})
            triangles.insert(triangles.end(), {ring + i, ring + next, ring + count + i,  //
                                               ring + next, ring + count + next, ring + count + i});
        triangles.insert(triangles.end(), {2 * count + i, 2 * count + next, 3 * count});
    }
    return std::make_shared<Mesh>(std::move(shape));
}

struct ZoneModel {
    MeshPtr mesh;
    HullShape volume;
};

const ZoneModel& zone_model(ZoneShape shape, int variant) {
    // The order, with variants inside shapes, is what the index below counts on, so
    // `shape_extents` must follow the order of `ZoneShape`.
    static const std::vector<ZoneModel> models = [] {
        std::vector<ZoneModel> all;
        for (const Vec2 extent : shape_extents)
            for (int i = 0; i < outline_variants; ++i) {
                const auto outline = zone_outline(extent, i);
                ZoneModel& model = all.emplace_back(ZoneModel{washed_shape(outline, 0.24f, 0.018f), {}});
                // A flat outline has no volume, so the hull takes it twice, half a unit below and
                // above, which makes a prism.
                for (float y : {-0.5f, 0.5f})
                    for (const Vec3& point : outline) model.volume.points.push_back(point + y * axis::up);
            }
        return all;
    }();
    // Any running number will do: shape 3 with variant 6 picks 3 * 4 + 2 = 14.
    return models.at(int(shape) * outline_variants + variant % outline_variants);
}

MaterialPtr chart_ink(Color color) {
    const MaterialPtr ink = unlit_material(color);
    ink->blend = Blend::transparent;
    ink->fogged = false;
    ink->two_sided = true;
    return ink;
}

}  // namespace

void build_fishing_grounds(Stage& stage) {
    auto& hud = stage.single<ui_hud>();
    hud.material_zone_surge = chart_ink(chart_color::surged);
    hud.material_zone_full = chart_ink(chart_color::full);
    hud.material_zone_healthy = chart_ink(chart_color::healthy);
    hud.material_zone_low = chart_ink(chart_color::low);

    auto& manager = stage.single<ZoneManager>();
    manager.zones = stage.single<GameManager>().zones;
    manager.mask = stage.scene().layer_mask({"zone"});

    // Counts zones across the groups, so that neighbours in the file get different outlines.
    int made = 0;
    for (const ZoneGroup& group : stage.content().read<FishingGrounds>("zones.json").groups) {
        Object& holder = manager.zones->add_child(group.species);
        holder.layer = stage.scene().layer("zone");
        for (const ZonePlace& place : group.zones) {
            const ZoneModel& model = zone_model(place.shape, made++);
            Object& object = holder.add_child("zone", {place.x, 0, place.z});
            // Starts unseen, while the collider is added as usual.
            object.add<MeshRenderer>(model.mesh, hud.material_zone_full).set_enabled(false);
            object.add<Collider>(model.volume, Solidity::trigger);
            object.add<zone>();
        }
    }

    auto& objects = stage.single<ObjectManager>();
    // Comes after the loop because it needs the final count: 10 zones make a pool of 30 hotspots.
    objects.fish_point = objects.add_pool(
        3 * made, [](Object& parent) -> Object& { return parent.add_child("hotspot").add<hotspot>().object(); });
}

Object& build_range_ring(Object& parent, std::string name, Color color, float edge) {
    constexpr int points = 72;
    std::vector<Vec3> circle;
    for (int i = 0; i < points; ++i)
        circle.push_back(angle_axis(360.0f * float(i) / points, axis::up) * Vec3{0, 0, 100});
    // A much fainter wash than a zone's, so that the chart stays readable through the ring.
    Object& ring = add_model(parent, std::move(name), washed_shape(circle, 0.07f, edge), chart_ink(color)).object();
    ring.layer = parent.scene().layer("chart");
    ring.hide();
    return ring;
}

}  // namespace brinehold
