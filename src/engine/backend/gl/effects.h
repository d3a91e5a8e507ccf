#pragma once

#include "engine/backend/gl/mesh_pass.h"

namespace brinehold::gl {

/// Draws what is turned into triangles anew for each camera: lines, light beams, particles and flares.
void draw_effects(const View& view, MeshPass& meshes);
/// One of each kind that they are drawn with.
std::vector<Material> effect_materials();

}  // namespace brinehold::gl
