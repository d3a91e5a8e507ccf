#include <array>
#include <cmath>

#include "engine/graphics/terrain.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "stage/models/shore/parts.h"
#include "stage/stage.h"
#include "stage/world/culling.h"
#include "stage/world/scenery.h"

namespace brinehold {

namespace {

constexpr int tile_cells = 48, patches_per_side = 4;
constexpr float tile_size = tile_cells * Coast::facet_size, patch_size = tile_size / patches_per_side;
/// From the middle of a square to its corner, for each metre of its side.
constexpr float half_diagonal = 0.71f;
/// Trees and farms stand no farther inland than this, and are drawn from no farther off than `patch_draw_distance`.
constexpr float dressed_depth = 420, patch_draw_distance = 900;

void farmstead(MeshBuilder& m, Vec3 foot, RandomSource& dice) {
    const std::array walls{shore::white, shore::white, shore::red, shore::yellow};
    const std::array roofs{shore::slate, shore::rust};
    m.at(foot + axis::up, {0, shore::facing_south + dice.range(-50.0f, 50.0f), 0}, [&] {
        shore::house(m, {dice.pick(walls), dice.pick(roofs), shore::navy, 10, 7.5f, dice.range(1, 3)}, dice);
        m.at({14, 0, 5}, [&] { shore::gabled_hall(m, {7, 3.5f, 11}, 3, shore::timber, shore::slate); });
    });
}

/// The trees, rocks and farms of one square of the shore, about its centre.
MeshPtr patch_mesh(CoastPtr coast, Vec2 centre) {
    return make_mesh([coast, centre](MeshBuilder& m) {
        constexpr int tries = 170;
        RandomSource dice(std::uint64_t(std::abs(centre.x * 31 + centre.y * 1009)));
        for (int i = 0; i < tries; ++i) {
            const Vec2 local = Vec2{dice.range(-0.5f, 0.5f), dice.range(-0.5f, 0.5f)} * patch_size;
            const Vec2 place = centre + local;
            const float inland = coast->inland(place), rugged = coast->ruggedness(place), roll = dice.value();
            if (inland < -14 || inland > dressed_depth || coast->settled(place) > 0.97f) continue;

            const Vec3 foot = on_chart(local, coast->ground(place));
            if (inland < 22) {
                const Vec3 radii = Vec3{1.3f, 1, 1} * dice.range(2.5f, 4 + 6 * rugged);
                if (roll < 0.25f + rugged)
                    shore::boulder(m, {foot.x, std::max(foot.y, 0.0f), foot.z}, radii, shore::rock, dice);
            } else if (inland > 60 && roll < 0.04f + 0.62f * coast->woods(place)) {
                m.at(foot, Vec3{0}, Vec3{1.35f}, [&] { shore::tree(m, Vec3{0}, dice.value() < 0.35f + rugged, dice); });
            } else if (inland > 60 && inland < 240 && roll > 0.965f) {
                farmstead(m, foot, dice);
            }
        }
    });
}

void dress_tile(Object& tile, const CoastPtr& coast, Vec2 corner) {
    constexpr float reach = patch_size * half_diagonal;
    for (int x = 0; x < patches_per_side; ++x) {
        for (int z = 0; z < patches_per_side; ++z) {
            const Vec2 local = (Vec2{x, z} + 0.5f) * patch_size;
            const float inland = coast->inland(corner + local);
            if (inland < -reach || inland > dressed_depth + reach) continue;
            add_shore_model(tile, "woods", patch_mesh(coast, corner + local), patch_draw_distance)
                .object()
                .set_local_position(on_chart(local));
        }
    }
}

void add_tile(Stage& stage, const CoastPtr& coast, Vec2 corner) {
    Object& tile = stage.single<GameManager>().world->add_child("terrain", on_chart(corner));
    tile.layer = stage.scene().layer("terrain");
    const auto height = [coast, corner](Vec2 local) { return coast->height(corner + local); };
    const auto paint = [coast, corner](Vec3 local, Vec3 normal) {
        return coast->ground_color(on_chart(corner) + local, normal);
    };
    tile.add<Terrain>(tile_size, tile_cells, height, paint).highest = Coast::highest;
    tile.add<Collider>(HeightFieldShape{
        {Vec2{0}, Vec2{tile_size}}, Coast::facet_size / 2, Coast::deepest, Coast::highest, [height](float x, float z) {
            return height({x, z});
        }});
    dress_tile(tile, coast, corner);
    add_cull_sensor(stage, tile, tile_size / 2, on_chart(Vec2{tile_size / 2}));
}

bool has_land(const Coast& coast, Vec2 corner) {
    constexpr float shallows = 70;
    const Area tile = Area{corner, corner + tile_size}.grown(shallows);
    for (const auto& shore : coast.shores())
        for (const Vec2 point : shore)
            if (tile.contains(point)) return true;
    return coast.is_land(tile.centre());
}

}  // namespace

void build_land(Stage& stage, const CoastPtr& coast) {
    const Area extent = coast->extent().grown(Coast::facet_size);
    const Vec2 first = glm::floor(extent.min / tile_size) * tile_size;
    for (float x = first.x; x < extent.max.x; x += tile_size)
        for (float z = first.y; z < extent.max.y; z += tile_size)
            if (has_land(*coast, {x, z})) add_tile(stage, coast, {x, z});
}

}  // namespace brinehold
