#pragma once

// The modelling of a boat, shared by the sources of this folder. Everything goes into one mesh, a slot a surface.

#include "engine/graphics/mesh_builder.h"
#include "stage/models/boats/hull_lines.h"

namespace brinehold {

namespace boat_colors {
inline constexpr Color steel = Color::hex(0xcfd6db), iron = Color::hex(0x2c3238), rubber = Color::hex(0x1d2024);
inline constexpr Color white = Color::hex(0xf4f3ee), rescue = Color::hex(0xf0622d), teak = Color::hex(0xa9743f);
}  // namespace boat_colors

/// What follows is part of a paint group, a little darker for a `shade` below 1.
inline MeshBuilder& use(MeshBuilder& m, Surface surface, float shade = 1) {
    return m.slot(int(surface)).color(Color::white.scaled(shade));
}
/// What follows keeps this colour whatever the boat is painted.
inline MeshBuilder& use(MeshBuilder& m, Color color) { return m.slot(int(Surface::fixed)).color(color); }

/// Where the instruments are, from the captain's feet.
struct HelmLayout {
    Vec3 wheel, throttle, compass, eye;
};
HelmLayout helm_layout(const HelmDesign& helm);

/// Where the lamps and the shared props are, from the foot of the mast.
struct MastLayout {
    /// Of everything on it.
    float scale;
    Vec3 radar, starboard_light, starboard_antenna, searchlight, floodlight;
};
MastLayout mast_layout(const BoatModel& model);

void model_hull(MeshBuilder& m, const HullLines& lines);
void model_deckhouse(MeshBuilder& m, const Deckhouse& house, const HullLines& lines);
void model_fitting(MeshBuilder& m, const Fitting& fitting, const HullLines& lines);
void model_helm(MeshBuilder& m, const HelmDesign& helm);
void model_mast(MeshBuilder& m, const BoatModel& model);
/// A rail at `height` above the points, with a stanchion on each.
void model_railing(MeshBuilder& m, const Path& feet, float height, float thickness);

}  // namespace brinehold
