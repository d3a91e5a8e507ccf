/*
 * Builds geometry by committing shapes through a pen that holds the matrix, colour or painter,
 * material slot, crease angle and texture mapping. Nested parts work on the same pen, which is put
 * back after them, while the geometry they add stays. A commit moves the shape into place, welds
 * its corners to smooth the normals, then adds vertices and triangles. The result is handed over
 * once, or rebuilt on demand from a stored model.
 */
#include "engine/graphics/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/graphics/mesh_builder_shape.h"

namespace brinehold {
namespace {

Vec3 unit(Vec3 v) { return glm::length(v) > 0 ? glm::normalize(v) : Vec3{0}; }

Vec2 metres_along_nearest_axis(Vec3 position, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // Drops the axis that the normal follows most, with ties going to y, then x. A floor point (2,
    // 5, 3) facing up gets (3, 2).
    if (size.y >= size.x && size.y >= size.z) return {position.z, position.x};
    return {size.x >= size.z ? position.z : position.x, position.y};
}

/// For each point, the index of one that stands for all the points in the same place.
std::vector<std::size_t> weld(const Path& points) {
    constexpr float steps_per_metre = 20000;
    const auto place = [&](std::size_t i) {
        // Points are the same if they round to the same twentieth of a millimetre: x = 1.00001
        // becomes 20000, as 1 does. Two closer points on either side of a rounding step stay
        // apart.
        const Vec3 rounded = glm::round(points[i] * steps_per_metre);
        return std::tuple(rounded.x, rounded.y, rounded.z);
    };
    std::vector<std::size_t> order(points.size()), welded(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
    // Sorting has put equal places side by side, so each point takes over the representative of
    // the one before it.
    for (std::size_t i = 0; i < order.size(); ++i)
        welded[order[i]] = i > 0 && place(order[i]) == place(order[i - 1]) ? welded[order[i - 1]] : order[i];
    return welded;
}

/// The index of `vertex`, which is added unless one of those `made` from the same point already equals it.
std::uint32_t share_vertex(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& made, const Vertex& vertex) {
    for (const std::uint32_t index : made) {
        const Vertex& other = vertices[index];
        // Normals may differ by just under a degree, but texture coordinates and colours must
        // match exactly, or a seam between them would be lost.
        if (glm::dot(other.normal, vertex.normal) > 0.9999f && other.uv == vertex.uv && other.color == vertex.color)
            return index;
    }
    vertices.push_back(vertex);
    return made.emplace_back(std::uint32_t(vertices.size() - 1));
}

}  // namespace

MeshBuilder& MeshBuilder::color(Color color) {
    pen_.color = color;
    // An empty painter clears the one set before, which would otherwise override this colour.
    return paint({});
}

MeshBuilder& MeshBuilder::paint(Painter painter) {
    pen_.painter = std::move(painter);
    pen_.paints_faces = false;
    return *this;
}

MeshBuilder& MeshBuilder::paint_faces(Painter painter) {
    pen_.painter = std::move(painter);
    pen_.paints_faces = true;
    return *this;
}

MeshBuilder& MeshBuilder::slot(int index) {
    pen_.slot = index;
    return *this;
}

MeshBuilder& MeshBuilder::smooth(float crease_angle) {
    pen_.crease_angle = crease_angle;
    return *this;
}

MeshBuilder& MeshBuilder::map_uv(std::function<Vec2(Vec3)> mapping) {
    pen_.mapping = std::move(mapping);
    return *this;
}

MeshBuilder& MeshBuilder::with_pen_kept(const Part& part) {
    Pen kept = pen_;
    part();
    pen_ = std::move(kept);
    return *this;
}

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 euler, Vec3 scale, const Part& part) {
    // Scales first, then turns, then moves.
    return transformed(glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(from_euler(euler)), scale), part);
}

MeshBuilder& MeshBuilder::transformed(const Mat4& matrix, const Part& part) {
    return with_pen_kept([&] {
        // Multiplied on the right, so an inner part's matrix acts before those around it.
        pen_.matrix *= matrix;
        part();
    });
}

MeshBuilder& MeshBuilder::mirrored(const Part& part) {
    // Runs the part twice, the second time with x negated, so anything else that the part does
    // also happens twice.
    return with_pen_kept(part).at(Vec3{0}, Vec3{0}, {-1, 1, 1}, part);
}

MeshBuilder& MeshBuilder::radial(int count, const Part& part, Vec3 around) {
    // The first copy is not turned; a count of 4 gives 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i)
        transformed(glm::mat4_cast(angle_axis(360 * float(i) / float(count), around)), part);
    return *this;
}

MeshBuilder& MeshBuilder::inside_out(const Part& part) {
    return with_pen_kept([&] {
        // Toggles, so one nested in another cancels out.
        pen_.inside_out = !pen_.inside_out;
        part();
    });
}

MeshBuilder& MeshBuilder::two_sided(const Part& part) { return with_pen_kept(part).inside_out(part); }

MeshBuilder& MeshBuilder::commit(Shape shape) { return commit(std::move(shape), pen_.crease_angle); }

MeshBuilder& MeshBuilder::commit(Shape shape, float crease_angle) {
    // From here on the points are in the mesh's space, so painters and mappings see final
    // positions, not those local to the part.
    for (Vec3& point : shape.points) point = pen_.matrix * Vec4{point, 1};
    // A mirroring matrix reverses the winding, and so does inside-out; together they cancel and no
    // flip is needed.
    if ((glm::determinant(pen_.matrix) < 0) != pen_.inside_out) shape.flip();

    const std::vector<std::size_t> welded = weld(shape.points);
    std::vector<std::vector<Vec3>> normals_at(shape.points.size());
    // Gathers face normals by welded place, so faces that meet without sharing a point still
    // smooth together. Caps neither give nor take normals, and a crease angle of 0 leaves every
    // face flat.
    for (const Shape::Face& face : shape.faces)
        if (!face.cap && crease_angle > 0)
            for (const std::size_t corner : face.corners)
                normals_at[welded[corner]].push_back(unit(shape.area_normal(face)));

    const float crease = std::cos(radians(crease_angle));
    const auto vertex_at = [&](const Shape::Face& face, std::size_t corner) {
        const Vec3 position = shape.points[corner], facing = unit(shape.area_normal(face));
        Vec3 sum{0};
        if (!face.cap)
            for (const Vec3& other : normals_at[welded[corner]])
                if (glm::dot(other, facing) > crease) sum += other;
        Vertex vertex{position, sum == Vec3{0} ? facing : unit(sum), Vec2{0}, pen_.color};
        // The pen's mapping comes first, then the shape's own coordinates, then metres on the
        // nearest axis.
        if (pen_.mapping)
            vertex.uv = pen_.mapping(position);
        else
            vertex.uv = corner < shape.uvs.size() ? shape.uvs[corner] : metres_along_nearest_axis(position, facing);
        if (pen_.painter)
            vertex.color =
                pen_.paints_faces ? pen_.painter(shape.centre(face), facing) : pen_.painter(position, vertex.normal);
        return vertex;
    };

    // Only ever grows the list; slots skipped on the way stay empty.
    geometry_.slots.resize(std::max(geometry_.slots.size(), std::size_t(pen_.slot) + 1));
    std::vector<std::vector<std::uint32_t>> made(shape.points.size());
    for (const Shape::Face& face : shape.faces) {
        if (shape.area_normal(face) == Vec3{0}) continue;
        const auto& [a, b, c, d] = face.corners;
        for (const auto& triangle : {std::array{a, b, c}, std::array{a, c, d}}) {
            const std::size_t x = welded[triangle[0]], y = welded[triangle[1]], z = welded[triangle[2]];
            // A face has four corners, so a triangle repeats one: 0, 1, 2, 2 gives 0, 1, 2, and
            // its second half 0, 2, 2 is dropped here.
            if (x == y || y == z || z == x) continue;
            for (const std::size_t corner : triangle)
                geometry_.slots[std::size_t(pen_.slot)].push_back(
                    share_vertex(geometry_.vertices, made[corner], vertex_at(face, corner)));
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh) {
    const Geometry& other = mesh.geometry();
    const auto first = std::uint32_t(geometry_.vertices.size());
    // The inverse transpose keeps normals at right angles to the surface when the matrix scales
    // unevenly.
    const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3(pen_.matrix)));
    for (Vertex vertex : other.vertices) {
        vertex.position = pen_.matrix * Vec4{vertex.position, 1};
        vertex.normal = unit(for_normals * vertex.normal) * (pen_.inside_out ? -1.0f : 1.0f);
        geometry_.vertices.push_back(vertex);
    }
    // Reading the whole list backwards reverses each triangle: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3,
    // 2, 1, 0. The added mesh keeps its own slots, colours and texture coordinates, whatever the
    // pen says.
    const bool flips = (glm::determinant(pen_.matrix) < 0) != pen_.inside_out;
    geometry_.slots.resize(std::max(geometry_.slots.size(), other.slots.size()));
    for (std::size_t slot = 0; slot < other.slots.size(); ++slot) {
        const auto& indices = other.slots[slot];
        for (std::size_t i = 0; i < indices.size(); ++i)
            geometry_.slots[slot].push_back(first + indices[flips ? indices.size() - 1 - i : i]);
    }
    return *this;
}

// Leaves the builder with no geometry but with its pen unchanged. A mesh made this way cannot be
// made again, so it never lets go of its geometry.
MeshPtr MeshBuilder::build() { return std::make_shared<Mesh>(std::exchange(geometry_, {})); }

MeshPtr make_mesh(std::function<void(MeshBuilder&)> model) {
    // The model runs when the geometry is first needed and perhaps again after a release, so it
    // must give the same shape each time, and whatever it refers to must live as long as the mesh.
    return std::make_shared<Mesh>([model = std::move(model)] {
        MeshBuilder builder;
        model(builder);
        return std::move(builder.geometry());
    });
}

}  // namespace brinehold
