#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "stage/world/harbour_plan.h"

namespace brinehold {

/// A berth's timber pier, in the berth's place but with the harbour's axes.
MeshPtr pier_mesh();
inline const Vec3 pier_lamp_foot{4.8f, harbour_layout::pier_height, harbour_layout::pier_z + 0.8f};
/// Where a line is made fast to the piling, on the berth's side of the pier, that is nearest to `x`.
Vec3 piling_nearest(float x);
/// The band of light on the water that marks a dock sensor of this size in x and z.
MeshPtr dock_marker_mesh(Vec2 size);
TexturePtr logo_texture(const LogoPlan& logo);

}  // namespace brinehold
