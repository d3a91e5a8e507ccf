#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "game/career/chest_rewards.h"

namespace brinehold {

/// The treasure chest, a metre and a half wide, standing on y = 0 with its lock towards -z. Slot 0 is the boards,
/// which take `chest_material`, and slot 1 the metal.
MeshPtr chest_body_mesh();
/// About its hinge, which belongs at `chest_hinge`.
MeshPtr chest_lid_mesh();
inline const Vec3 chest_hinge{0, 0.62f, 0.45f};
/// The heap of coins and gems inside.
MeshPtr chest_treasure_mesh();
MaterialPtr chest_material(chest_type kind);

// The store's pictures.
Sprite chest_picture(chest_type kind);
/// One to three stacks of blue-chip tokens.
Sprite token_pile_picture(int stacks);

}  // namespace brinehold
