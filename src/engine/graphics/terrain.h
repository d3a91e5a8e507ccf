#pragma once

#include <array>
#include <functional>

#include "engine/graphics/mesh_renderer.h"

namespace brinehold {

/// A square tile of ground, from its object's place to `size` metres along +x and +z. It is meshed when first seen,
/// and more coarsely from afar. Disabling it stops only the drawing; a collider is a component of its own.
class Terrain : public MeshRenderer {
public:
    /// Metres above the object, at a point (x, z) relative to it.
    using Height = std::function<float(Vec2 local)>;
    using Paint = std::function<Color(Vec3 local, Vec3 normal)>;

    /// `cells` along each side, from close by; a multiple of 8.
    Terrain(float size, int cells, Height height, Paint paint);

    /// Cells that lie wholly below this height are left out.
    float lowest_drawn = -4;
    /// No ground lies above this; it lets a tile be culled before it is meshed.
    float highest = 400;
    /// One colour and one normal for each triangle.
    bool faceted = true;

    float size() const { return size_; }
    int cells() const { return cells_; }
    float height(Vec2 local) const { return height_(local); }

    Bounds bounds() const override;
    MeshPtr mesh_to_draw(float distance) override;

private:
    MeshPtr build_level(int cells) const;

    float size_;
    int cells_;
    Height height_;
    Paint paint_;
    /// Each half as fine as the one before.
    std::array<MeshPtr, 4> levels_;
};

}  // namespace brinehold
