#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace brinehold {

struct LogoPlan;

/// A berth's timber pier, in the berth's place but with the harbour's axes.
MeshPtr pier_mesh();
/// The band of light on the water that marks a dock sensor of this size in x and z.
MeshPtr dock_marker_mesh(Vec2 size);
TexturePtr logo_texture(const LogoPlan& logo);

}  // namespace brinehold
