#pragma once

#include <array>
#include <vector>

#include "engine/graphics/mesh_builder.h"

namespace brinehold {

/// One shape on its way into the model: points, and faces that have no normals or colours yet.
struct MeshBuilder::Shape {
    struct Face {
        /// A triangle repeats its last corner.
        std::array<std::size_t, 4> corners;
        /// Never shaded as one with its neighbours, and mapped in metres.
        bool cap = false;
    };

    Path points;
    /// For the points of a grid; the others are mapped in metres.
    std::vector<Vec2> uvs;
    std::vector<Face> faces;

    /// A skin over rows of equal length; `closed` joins each row's end to its start.
    static Shape grid(const std::vector<Path>& rows, bool closed);

    /// Covers a flat ring, which may be concave. The front is the side from which the ring runs clockwise.
    void fill(const Path& ring);
    void add_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// As long as the face is large.
    Vec3 area_normal(const Face& face) const;
    Vec3 centre(const Face& face) const;

    void flip();
    /// Turns the faces to `outward`, or for zero away from the shape's middle.
    void face_towards(Vec3 outward);
    /// Turns each face of a convex shape away from the point.
    void face_away_from(Vec3 inside);
};

}  // namespace brinehold
