/*
 * Collects points and faces for one shape and settles which way the faces look. A skin from `grid`
 * has to come before flat ends from `fill`, since texture coordinates match points by index and
 * `fill` appends points without any. The faces are turned last: `face_towards` flips the shape as
 * a whole, while `face_away_from` judges the faces one by one.
 */
#include "engine/graphics/mesh_builder_shape.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace brinehold {
namespace {

// Twice the ring's area, as a vector. Triangles that fall outside a concave ring count negatively,
// so the sum still points the right way.
Vec3 ring_normal(const Path& ring) {
    Vec3 normal{0};
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return normal;
}

/// Whether the corner at `open[at]` can be cut off the polygon as a triangle.
bool is_ear(const Path& ring, const std::vector<std::size_t>& open, std::size_t at, Vec3 normal) {
    const std::size_t count = open.size();
    const Vec3 a = ring[open[(at + count - 1) % count]], b = ring[open[at]], c = ring[open[(at + 1) % count]];
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    // A reflex corner is no ear. A straight one, with a turn of 0, may be cut and gives a triangle
    // without area.
    if (turn(a, b, c) < 0) return false;
    return std::none_of(open.begin(), open.end(), [&](std::size_t index) {
        const Vec3 p = ring[index];
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

}  // namespace

MeshBuilder::Shape MeshBuilder::Shape::grid(const std::vector<Path>& rows, bool closed) {
    if (rows.size() < 2 || rows.front().size() < 2) throw std::invalid_argument("a skin needs 2 rows of 2 points");
    Shape shape;
    // A closed ring of 8 points takes 9 columns: its first point is stored twice, so that v can be
    // 0 at one copy and 1 at the other.
    const std::size_t given = rows.front().size(), width = closed ? given + 1 : given;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() != given) throw std::invalid_argument("the rows of a skin differ in length");
        for (std::size_t column = 0; column < width; ++column) {
            const std::size_t here = shape.points.size();
            shape.points.push_back(rows[row][column % given]);
            shape.uvs.emplace_back(float(row) / float(rows.size() - 1), float(column) / float(width - 1));
            if (row > 0 && column > 0) shape.faces.push_back({{here - width - 1, here - width, here, here - 1}});
        }
    }
    return shape;
}

void MeshBuilder::Shape::fill(const Path& ring) {
    const Vec3 normal = ring_normal(ring);
    const std::size_t first = points.size();
    points.insert(points.end(), ring.begin(), ring.end());
    std::vector<std::size_t> open(ring.size());
    std::iota(open.begin(), open.end(), 0);
    while (open.size() >= 3) {
        const std::size_t count = open.size();
        // If no corner passes, the search stops at the last one and cuts it untested, so the loop
        // ends even for a ring that crosses itself. Each pass removes one corner: 6 points give 4
        // triangles.
        std::size_t ear = 0;
        while (ear + 1 < count && !is_ear(ring, open, ear, normal)) ++ear;
        const std::size_t before = first + open[(ear + count - 1) % count], after = first + open[(ear + 1) % count];
        faces.push_back({{before, first + open[ear], after, after}, true});
        open.erase(open.begin() + std::ptrdiff_t(ear));
    }
}

void MeshBuilder::Shape::add_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const std::size_t first = points.size();
    points.insert(points.end(), {a, b, c, d});
    faces.push_back({{first, first + 1, first + 2, first + 3}});
}

Vec3 MeshBuilder::Shape::area_normal(const Face& face) const {
    const auto& [a, b, c, d] = face.corners;
    return glm::cross(points[c] - points[a], points[d] - points[b]) * 0.5f;
}

Vec3 MeshBuilder::Shape::centre(const Face& face) const {
    const auto& [a, b, c, d] = face.corners;
    const Vec3 three = points[a] + points[b] + points[c];
    return c == d ? three / 3.0f : (three + points[d]) / 4.0f;
}

void MeshBuilder::Shape::flip() {
    for (Face& face : faces) {
        const auto [a, b, c, d] = face.corners;
        face.corners = c == d ? std::array{a, c, b, b} : std::array{a, d, c, b};
    }
}

// Flips everything or nothing, so the faces must already agree on a winding. For zero, each face
// votes with its area times its distance from the middle: a unit cube facing outwards gets 6 * 1 *
// 0.5 = 3. The sum also comes out right for a concave solid, where single faces may look towards
// the middle.
void MeshBuilder::Shape::face_towards(Vec3 outward) {
    const Vec3 middle = std::accumulate(points.begin(), points.end(), Vec3{0}) / float(points.size());
    // A flat shape has no bulge, and then faces up.
    const Vec3 tie_break = axis::up * 1e-4f;
    float agreement = 0;
    for (const Face& face : faces)
        agreement += glm::dot(area_normal(face), outward == Vec3{0} ? centre(face) - middle + tie_break : outward);
    if (agreement < 0) flip();
}

// Works face by face, so the faces may arrive in mixed windings.
void MeshBuilder::Shape::face_away_from(Vec3 inside) {
    for (Face& face : faces)
        if (glm::dot(area_normal(face), centre(face) - inside) < 0) std::swap(face.corners[1], face.corners[3]);
}

}  // namespace brinehold
