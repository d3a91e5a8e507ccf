#pragma once

#include <string>
#include <vector>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_prop.h"

// The models of rod tackle. A rod runs along +y from its reel seat with its underside towards +z; a lure is tied on at
// its origin and trails along -z.
namespace brinehold {

Object& build_rod_handle(Object& parent, const metadata_fishing_gear& record);
/// `feet` is 6, 9 or 12.
Object& build_pole(Object& parent, int feet);
/// From the reel seat to the tip of such a pole, in metres.
float pole_reach(int feet);
Object& build_reel(Object& parent, const metadata_fishing_gear& record);
/// Where the knob is on a reel's `handle`.
inline const Vec3 crank_knob{0.058f, -0.055f, 0};
/// Hooks too.
Object& build_lure(Object& parent, const metadata_fishing_gear& record);
Object& build_bait(Object& parent, const metadata_fishing_gear& record);

// These hold a fish at their origin and reach up along +y.
MeshPtr gripper_mesh();
MeshPtr gaff_mesh();
/// Gloved hands: one round a rod's grip, and one pinching a crank's knob from the right.
MeshPtr rod_hand_mesh();
MeshPtr crank_hand_mesh();
/// From the wrist along +z.
MeshPtr forearm_mesh();

/// A bait's is white, to be tinted; the others are in the colours of their first tier.
Sprite tackle_icon(const metadata_fishing_gear& record);

// ---- Shared by the builders

/// Bare steel, cork and rubber in their vertex colours.
const MaterialPtr& fittings_material();
/// The mesh of that name, which `model` makes for the first copy that needs it.
MeshPtr tackle_mesh(const std::string& name, std::function<void(MeshBuilder&)> model);
/// Makes the first material of each renderer take the next of a tier's colours.
void add_paint_group(fishing_prop& prop, material_type finish, Refs<MeshRenderer> renderers);
/// A part whose slot 0 is for a paint group and whose slot 1 is `fittings_material`.
MeshRenderer& add_tackle_part(Object& parent, const std::string& name, std::function<void(MeshBuilder&)> model,
                              Vec3 position = Vec3{0});

namespace tackle_colors {
inline constexpr std::uint32_t steel = 0xd5dbe0, rubber = 0x26292e, cork = 0xc9a06a, white = 0xffffff;
inline constexpr std::uint32_t glove = 0xe07b39, sleeve = 0xf2c230;
}  // namespace tackle_colors

}  // namespace brinehold
