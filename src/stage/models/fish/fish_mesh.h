#pragma once

#include "engine/graphics/mesh_builder.h"
#include "stage/models/fish/fish_look.h"

namespace brinehold {

/// The material slots of a fish's mesh.
namespace fish_slot {
/// Textured by `skin_color`, by `fin_ray_color`, and not at all.
inline constexpr int skin = 0, fins = 1, plain = 2;
}  // namespace fish_slot

/// An upright fish in the look's own units, with its mouth at the origin, facing +z. A flatfish's eyes are to -x.
void model_fish(MeshBuilder& m, const FishLook& look);

}  // namespace brinehold
