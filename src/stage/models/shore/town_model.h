#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "stage/world/coast.h"

// The scenery that every harbour town has, in the harbour's own space.
namespace brinehold {

/// The quay with its fish market, the houses on the hill and their trees.
MeshPtr town_mesh(const HarbourPlan& plan, CoastPtr coast);
/// What is seen only from close by: lamps, bollards, the fuel dock, crates and pots.
MeshPtr quayside_mesh(const HarbourPlan& plan);
/// The east breakwater (`side` 1) or the west (-1), with its light, its buoy and the boats that lie behind it.
MeshPtr breakwater_mesh(const HarbourPlan& plan, float side);

namespace town_layout {
/// The middle of the name board on the fish market, and of the round sign above it.
inline const Vec3 name_board{-51.6f, 7.2f, -16}, logo_sign{-51.7f, 10.1f, -16};
inline const Vec2 name_board_size{11, 1.7f};
inline constexpr float logo_size = 3.2f;
/// The tops of the two flagpoles.
inline const Vec3 flag_tops[] = {{-42, 12.5f, -32}, {-42, 12.5f, 0}};

/// The crest of a breakwater, from the shore to its head.
std::vector<Vec3> breakwater_line(float side);
inline constexpr float breakwater_width = 13, harbour_light_height = 8;
/// The feet of the lamps along the quay.
std::vector<Vec3> quay_lamps();
}  // namespace town_layout

}  // namespace brinehold
