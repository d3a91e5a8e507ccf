#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/maths.h"

namespace brinehold {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    /// Multiplies the material's colour.
    Color color;
};

struct Geometry {
    std::vector<Vertex> vertices;
    /// One list of triangles for each material slot. A triangle is clockwise when seen from the front.
    std::vector<std::vector<std::uint32_t>> slots;

    std::size_t triangle_count() const;
    /// Gives each vertex the mean normal of the triangles that use it.
    void recalculate_normals();
};

/// A shape that is made the first time that someone needs it, so a headless run rarely pays for it. Once the
/// renderer has its own copy, a shape that can be made again lets go of its geometry (see `let_go`).
/// `make_mesh` in `mesh_builder.h` is the usual way to get one.
class Mesh {
public:
    explicit Mesh(std::function<Geometry()> make) : make_(std::move(make)) {}
    explicit Mesh(Geometry geometry);

    const Geometry& geometry() const;
    const std::vector<Vertex>& vertices() const { return geometry().vertices; }
    const Bounds& bounds() const;
    /// For changing the shape in place.
    Geometry& edit();
    /// Changes with each `edit`.
    std::uint32_t version() const { return version_; }
    /// Frees the geometry if it can be made the same again: not if it was given or edited, nor if it was asked for
    /// after it had been let go once, since something other than the renderer reads it. Whether it was freed.
    bool let_go() const;

private:
    std::function<Geometry()> make_;
    mutable std::optional<Geometry> geometry_;
    mutable std::optional<Bounds> bounds_;
    std::uint32_t version_ = 0;
    mutable bool let_go_ = false, kept_ = false;
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace brinehold
