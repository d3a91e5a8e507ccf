#pragma once

#include <array>
#include <memory>

#include "engine/graphics/mesh.h"
#include "stage/models/boats/boat_design.h"

namespace brinehold {

/// The meshes of one model of boat, shared by all its copies and made when the first is drawn.
class BoatMeshes {
public:
    explicit BoatMeshes(const BoatModel& model);

    const MeshPtr& operator[](Surface surface) const { return surfaces_[std::size_t(surface)]; }

private:
    std::array<MeshPtr, std::size_t(Surface::water_mask) + 1> surfaces_;
};

/// About its steering pin at the top of the transom, for a boat some six metres long.
MeshPtr outboard_mesh();
/// About its axle, one metre in radius and in width.
MeshPtr paddle_wheel_mesh();
/// Along +y.
MeshPtr rod_holder_mesh();
/// Its boom points along +z.
MeshPtr downrigger_mesh();
/// The colour is in the mesh, because every lamp shares the materials for on and off.
MeshPtr lamp_mesh(Color glass);

}  // namespace brinehold
