#pragma once

#include "engine/base/random.h"
#include "engine/graphics/mesh_builder.h"
#include "stage/models/shore/palette.h"

// The small things that the shore is made of. Each stands on y = 0 with its front towards -z, unless given a place.
namespace brinehold::shore {

/// The yaw that turns a model's front to the south.
inline constexpr float facing_south = -90;

// ---- Building

/// Four sides with no ends, the cheapest post or strut.
void strut(MeshBuilder& m, Vec3 from, Vec3 to, float thickness);
/// A flat patch on a front wall: a door, a board, a stripe.
void panel(MeshBuilder& m, Vec3 centre, Vec2 size);
/// A framed pane on a front wall, lit after dark unless nobody is home.
void window(MeshBuilder& m, Vec3 centre, Vec2 size, bool lit = true);
/// `count` windows, evenly spread over `width` about `centre`.
void window_row(MeshBuilder& m, Vec3 centre, float width, int count, Vec2 size);
/// Walls of `size` under a pitched roof that rises by `rise`, with a gable to the front.
void gabled_hall(MeshBuilder& m, Vec3 size, float rise, Color wall, Color roof);
/// A striped canopy that hangs out from a front wall at `top`.
void awning(MeshBuilder& m, Vec3 top, float width, float reach, Color stripe);
/// A square tower of crossed struts, `base` and `top` metres wide.
void lattice(MeshBuilder& m, float base, float top, float height, int bays, float thickness);

struct House {
    Color wall, roof, door;
    float width = 8, depth = 7;
    int storeys = 1;
    bool gable_to_front = false;
};
void house(MeshBuilder& m, const House& plan, RandomSource& dice);

// ---- Nature

void tree(MeshBuilder& m, Vec3 foot, bool is_pine, RandomSource& dice);
void boulder(MeshBuilder& m, Vec3 centre, Vec3 radii, Color color, RandomSource& dice);

// ---- Harbour gear

/// Where a `lamp_post` carries its light.
inline constexpr float lamp_height = 4.2f;
void lamp_post(MeshBuilder& m, Vec3 foot);
void piling(MeshBuilder& m, Vec3 top, float radius);
void barrel(MeshBuilder& m, Vec3 foot, Color color);
void crate(MeshBuilder& m, Vec3 foot, float yaw, Color color);
void lobster_pot(MeshBuilder& m, Vec3 foot, float yaw);
/// An open boat on its waterline, with its bow towards +z.
void skiff(MeshBuilder& m, Color hull);
/// A small yacht with her sail stowed, likewise.
void sloop(MeshBuilder& m, Color hull);
void channel_buoy(MeshBuilder& m, Vec3 at, Color color);

}  // namespace brinehold::shore
