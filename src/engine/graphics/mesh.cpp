/*
 * Holds shapes as vertices and triangle lists, made on demand, freed when they can be made again,
 * and measured once until the next edit. The cached geometry and bounds are mutable, so even const
 * calls may build or free them.
 */
#include "engine/graphics/mesh.h"

namespace brinehold {

std::size_t Geometry::triangle_count() const {
    std::size_t indices = 0;
    for (const auto& slot : slots) indices += slot.size();
    return indices / 3;
}

void Geometry::recalculate_normals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3{0};
    for (const auto& slot : slots) {
        for (std::size_t i = 0; i + 2 < slot.size(); i += 3) {
            Vertex &a = vertices[slot[i]], &b = vertices[slot[i + 1]], &c = vertices[slot[i + 2]];
            // Left unnormalised, its length is twice the triangle's area, so large triangles weigh
            // more in the sum.
            const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += normal, b.normal += normal, c.normal += normal;
        }
    }
    for (Vertex& vertex : vertices)
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : axis::up;
}

namespace {
/// The builders grow their lists as they go, which leaves them as much as twice as long as they need be.
Geometry trimmed(Geometry geometry) {
    geometry.vertices.shrink_to_fit();
    for (std::vector<std::uint32_t>& slot : geometry.slots) slot.shrink_to_fit();
    return geometry;
}
}  // namespace

Mesh::Mesh(Geometry geometry) : geometry_(trimmed(std::move(geometry))) {}

const Geometry& Mesh::geometry() const {
    if (geometry_) return *geometry_;
    // A rebuild after a release marks the geometry as kept, so it is not freed a second time.
    kept_ = let_go_;
    geometry_ = trimmed(make_());
    return *geometry_;
}

bool Mesh::let_go() const {
    if (!make_ || version_ > 0 || kept_) return false;
    // Its bounds are kept, which are asked for every frame.
    bounds();
    geometry_.reset();
    return let_go_ = true;
}

const Bounds& Mesh::bounds() const {
    if (!bounds_) {
        const std::vector<Vertex>& all = vertices();
        bounds_ = all.empty() ? Bounds{} : Bounds{all.front().position, all.front().position};
        for (const Vertex& vertex : all) bounds_->include(vertex.position);
    }
    return *bounds_;
}

Geometry& Mesh::edit() {
    // Makes the geometry first if it is absent. Call this again for each round of changes, since
    // bounds measured in between are cached and would miss later writes through the old reference.
    geometry();
    ++version_;
    bounds_.reset();
    return *geometry_;
}

}  // namespace brinehold
