/*
 * Builds the land as a grid of square terrain tiles and dresses it with trees, farms and rocks.
 * build_land walks the grid over the coast's extent and skips tiles of open sea. Each remaining
 * tile takes its ground, colours and collider from the shared coast, then gets up to sixteen
 * patches of scenery, each one mesh about its own centre. Tiles are placed by their corner and
 * patches by their middle, so local points must be shifted accordingly before the coast is asked
 * about them.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/preloaded.h"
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
/// Trees and farms stand between these distances from the shore.
constexpr float beach_width = 60, dressed_depth = 420;
// It also sets which tiles are preloaded: those within this distance of the chart's origin, whose
// patches could be in sight from there.
constexpr float patch_draw_distance = 900;

void farmstead(MeshBuilder& m, Vec3 foot, RandomSource& dice) {
    // White is listed twice, so half the houses are white.
    const std::array walls{shore::white, shore::white, shore::red, shore::yellow};
    const std::array roofs{shore::slate, shore::rust};
    m.at(foot + axis::up, {0, shore::facing_south + dice.range(-50.0f, 50.0f), 0}, [&] {
        shore::house(m, {dice.pick(walls), dice.pick(roofs), shore::navy, 10, 7.5f, dice.range(1, 3)}, dice);
        // This is nested in the house's frame, so the hall keeps its place beside the house
        // whichever way the farm is turned.
        m.at({14, 0, 5}, [&] { shore::gabled_hall(m, {7, 3.5f, 11}, 3, shore::timber, shore::slate); });
    });
}

/// Rocks along the waterline: a few on a beach, and crags under a cliff.
void shore_rocks(MeshBuilder& m, const Coast& coast, Vec2 centre, RandomSource& dice) {
    constexpr int tries = 4;
    const Area patch = Area{centre, centre}.grown(patch_size / 2);
    for (const auto& shore : coast.shores()) {
        for (std::size_t i = 0; i < shore.size(); ++i) {
            // A shore point belongs to the patch that contains it, which keeps neighbouring
            // patches from each strewing rocks for the same stretch. Settled shore is left bare.
            if (!patch.contains(shore[i]) || coast.settled(shore[i]) > 0.9f) continue;
            for (int rock = 0; rock < tries; ++rock) {
                // The shores are closed loops, so the last point is joined to the first. The rock
                // lands somewhere along the stretch and up to 9 m off it.
                const Vec2 place =
                    lerp(shore[i], shore[(i + 1) % shore.size()], dice.value()) + dice.inside_unit_circle() * 9.0f;
                const float rugged = coast.ruggedness(place), size = dice.range(2.0f, 4 + 9 * rugged);
                // A smooth shore keeps about 15 in 100 tries, and one with a ruggedness of 0.85 or
                // more keeps practically all. Size grows likewise: up to 4 m at 0 and 13 m at 1.
                if (dice.value() > 0.15f + rugged) continue;
                shore::boulder(m, on_chart(place - centre), {size, size * (0.7f + 1.3f * rugged), size},
                               lerp(shore::rock, shore::dark_rock, dice.value()), dice);
            }
        }
    }
}

// True where nothing may grow or be built: in settled country, or within 95 m of a clearing. Both
// the place and the clearings are points of the chart.
bool in_a_clearing(const Coast& coast, const std::vector<Vec2>& clearings, Vec2 place) {
    constexpr float clearing_radius = 95;
    return coast.settled(place) > 0.97f ||
           std::ranges::any_of(clearings, [&](Vec2 at) { return glm::distance(at, place) < clearing_radius; });
}

/// The trees, rocks and farms of one square of the shore, about its centre.
MeshPtr patch_mesh(CoastPtr coast, const std::vector<Vec2>& clearings, Vec2 centre) {
    // The builder holds its own copies of all it needs, so it does not depend on the caller's
    // variables.
    return make_mesh([coast, clearings, centre](MeshBuilder& m) {
        constexpr int tries = 170;
        // Seeding from the centre gives a square the same scenery each time it is built. The
        // absolute value matters, because converting a negative float to an unsigned integer is
        // undefined.
        RandomSource dice(std::uint64_t(std::abs(centre.x * 31 + centre.y * 1009)));
        shore_rocks(m, *coast, centre, dice);
        for (int i = 0; i < tries; ++i) {
            const Vec2 local = Vec2{dice.range(-0.5f, 0.5f), dice.range(-0.5f, 0.5f)} * patch_size;
            const Vec2 place = centre + local;
            const float inland = coast->inland(place), rugged = coast->ruggedness(place), roll = dice.value();
            if (inland < beach_width || inland > dressed_depth || in_a_clearing(*coast, clearings, place)) continue;

            const Vec3 foot = on_chart(local, coast->ground(place));
            // One roll settles what stands here. Open country gets a tree from 4 in 100 rolls and
            // full woods from 66. The top 3.5 in 100 make a farm, if the shore is less than 240 m
            // away, so the two ranges stay apart.
            if (roll < 0.04f + 0.62f * coast->woods(place)) {
                m.at(foot, Vec3{0}, Vec3{1.35f}, [&] { shore::tree(m, Vec3{0}, dice.value() < 0.35f + rugged, dice); });
            } else if (inland < 240 && roll > 0.965f) {
                farmstead(m, foot, dice);
            }
        }
    });
}

void dress_tile(Object& tile, const CoastPtr& coast, const std::vector<Vec2>& clearings, Vec2 corner) {
    constexpr float reach = patch_size * half_diagonal;
    for (int x = 0; x < patches_per_side; ++x) {
        for (int z = 0; z < patches_per_side; ++z) {
            const Vec2 local = (Vec2{x, z} + 0.5f) * patch_size;
            const float inland = coast->inland(corner + local);
            // The middle of a patch may lie off the dressed strip while a corner still reaches it,
            // so the limits are widened by half the diagonal.
            if (inland < -reach || inland > dressed_depth + reach) continue;
            add_shore_model(tile, "woods", patch_mesh(coast, clearings, corner + local), patch_draw_distance)
                .object()
                .set_local_position(on_chart(local));
        }
    }
}

void add_tile(Stage& stage, const CoastPtr& coast, const std::vector<Vec2>& clearings, Vec2 corner) {
    Object& tile = stage.single<GameManager>().world->add_child("terrain", on_chart(corner));
    tile.layer = stage.scene().layer("terrain");
    // The terrain and the collider both use this function, so that what is seen and what is hit
    // agree. It takes points relative to the tile's corner.
    const auto height = [coast, corner](Vec2 local) { return coast->height(corner + local); };
    const auto paint = [coast, corner](Vec3 local, Vec3 normal) {
        return coast->ground_color(on_chart(corner) + local, normal);
    };
    tile.add<Terrain>(tile_size, tile_cells, height, paint).highest = Coast::highest;
    tile.add<Collider>(HeightFieldShape{
        {Vec2{0}, Vec2{tile_size}}, Coast::facet_size / 2, Coast::deepest, Coast::highest, [height](float x, float z) {
            return height({x, z});
        }});
    dress_tile(tile, coast, clearings, corner);
    // The first marina lies at the chart's origin.
    if (Area{corner, corner + tile_size}.grown(patch_draw_distance).contains(Vec2{0})) tile.add<Preloaded>();
    // The tile's origin is its corner, so the sensor is moved to the middle.
    add_cull_sensor(stage, tile, tile_size / 2, on_chart(Vec2{tile_size / 2}));
}

bool has_land(const Coast& coast, Vec2 corner) {
    constexpr float shallows = 70;
    const Area tile = Area{corner, corner + tile_size}.grown(shallows);
    // A shore point within 70 m is enough, so tiles of shallow water beside the land are built
    // too.
    for (const auto& shore : coast.shores())
        for (const Vec2 point : shore)
            if (tile.contains(point)) return true;
    // With no shore near, the tile is taken to be all land or all sea, and its middle speaks for
    // the whole.
    return coast.is_land(tile.centre());
}

}  // namespace

void build_land(Stage& stage, const CoastPtr& coast, const std::vector<Vec2>& clearings) {
    const Area extent = coast->extent().grown(Coast::facet_size);
    // Rounding down to whole tiles ties the grid to the chart's origin: an extent that starts at
    // -1.3 tiles begins at -2. A change in the coast's extent then adds or drops tiles without
    // shifting the others.
    const Vec2 first = glm::floor(extent.min / tile_size) * tile_size;
    for (float x = first.x; x < extent.max.x; x += tile_size)
        for (float z = first.y; z < extent.max.y; z += tile_size)
            if (has_land(*coast, {x, z})) add_tile(stage, coast, clearings, {x, z});
}

}  // namespace brinehold
