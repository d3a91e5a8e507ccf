/*
 * Meshes a square of ground from a height function, at a fineness chosen by distance.
 * `mesh_to_draw` picks one of four levels and builds it on first use through a temporary `Tile`,
 * which samples a grid of heights, splits its cells into triangles and hangs skirts from the four
 * edges. Faceted ground gives each triangle its own vertices, while smooth ground shares them
 * between neighbours. Built levels are kept, so later changes to `faceted` or `lowest_drawn` do
 * not reach them.
 */
#include "engine/graphics/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"

namespace brinehold {
namespace {

Vec3 normal_of(Vec3 a, Vec3 b, Vec3 c) { return glm::normalize(glm::cross(b - a, c - a)); }

/// The ground of one tile at one fineness, and the triangles made of it.
class Tile {
public:
    Tile(const Terrain& terrain, const Terrain::Paint& paint, int cells)
        : terrain_(terrain), paint_(paint), cells_(cells), step_(terrain.size() / float(cells)) {
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                const Vec2 place = Vec2{x, z} * step_;
                points_.emplace_back(place.x, terrain.height(place), place.y);
            }
        }
        shared_.resize(points_.size(), unused);
        geometry_.slots.resize(1);
    }

    // Moves the geometry out, so a tile can be meshed only once.
    Geometry mesh() && {
        for (int z = 0; z < cells_; ++z)
            for (int x = 0; x < cells_; ++x) add_cell(x, z);
        // The direction of travel differs from edge to edge so that the skirts face outwards on
        // all four sides.
        for (int i = 0; i < cells_; ++i) {
            add_skirt(index(i, 0), index(i + 1, 0));
            add_skirt(index(i + 1, cells_), index(i, cells_));
            add_skirt(index(0, i + 1), index(0, i));
            add_skirt(index(cells_, i), index(cells_, i + 1));
        }
        return std::move(geometry_);
    }

private:
    static constexpr std::uint32_t unused = ~0u;

    std::size_t index(int x, int z) const { return z * (cells_ + 1) + x; }

    void add_cell(int x, int z) {
        // Seen on the grid, a is opposite c and b is opposite d. Either way of splitting winds the
        // triangles so that their normals point up; keep that order when changing them.
        const std::size_t a = index(x, z), b = index(x, z + 1), c = index(x + 1, z + 1), d = index(x + 1, z);
        // The more level diagonal follows shores and ridges instead of cutting across them.
        if (std::abs(points_[a].y - points_[c].y) <= std::abs(points_[b].y - points_[d].y))
            add_triangle({a, b, c}), add_triangle({a, c, d});
        else
            add_triangle({a, b, d}), add_triangle({b, c, d});
    }

    void add_triangle(std::array<std::size_t, 3> corners) {
        const Vec3 a = points_[corners[0]], b = points_[corners[1]], c = points_[corners[2]];
        // A triangle goes only if all three corners are too low, so one that crosses the limit is
        // kept whole.
        if (std::max({a.y, b.y, c.y}) < terrain_.lowest_drawn) return;
        if (terrain_.faceted) {
            const Vec3 normal = normal_of(a, b, c);
            add_loose({a, b, c}, normal, paint_((a + b + c) / 3.0f, normal));
        } else {
            for (const std::size_t corner : corners) geometry_.slots[0].push_back(smooth_vertex(corner));
        }
    }

    /// A strip that hangs from the edge and hides the crack beside a tile of another fineness.
    void add_skirt(std::size_t from, std::size_t to) {
        // The strip is half a cell deep, so it grows with the gaps that coarser levels can leave:
        // 2 m for cells of 4 m. Its normal points up so that it is lit like level ground and not
        // like a wall.
        const Vec3 a = points_[from], b = points_[to], drop = axis::up * (step_ * 0.5f);
        if (std::max(a.y, b.y) < 0) return;
        add_loose({a, b, b - drop, a, b - drop, a - drop}, axis::up, paint_((a + b) * 0.5f, axis::up));
    }

    void add_loose(std::initializer_list<Vec3> corners, Vec3 normal, Color color) {
        for (const Vec3& corner : corners) geometry_.slots[0].push_back(add_vertex(corner, normal, color));
    }

    std::uint32_t smooth_vertex(std::size_t corner) {
        if (shared_[corner] == unused) {
            const Vec3 point = points_[corner];
            // The change in height across one cell, centred on the point. On an edge this asks for
            // heights up to half a cell outside the tile, so the height function must answer there
            // too. With a step of 4 and a rise of 4 along x, the normal leans 45 degrees towards
            // -x.
            const auto rise = [&](Vec2 offset) {
                return terrain_.height(Vec2{point.x, point.z} + offset) -
                       terrain_.height(Vec2{point.x, point.z} - offset);
            };
            const Vec3 normal = glm::normalize(Vec3{-rise({step_ / 2, 0}), step_, -rise({0, step_ / 2})});
            shared_[corner] = add_vertex(point, normal, paint_(point, normal));
        }
        return shared_[corner];
    }

    std::uint32_t add_vertex(Vec3 point, Vec3 normal, Color color) {
        geometry_.vertices.push_back({point, normal, {point.x, point.z}, color});
        return std::uint32_t(geometry_.vertices.size() - 1);
    }

    // Both references must outlive the tile.
    const Terrain& terrain_;
    const Terrain::Paint& paint_;
    int cells_;
    float step_;
    std::vector<Vec3> points_;
    std::vector<std::uint32_t> shared_;
    Geometry geometry_;
};

}  // namespace

Terrain::Terrain(float size, int cells, Height height, Paint paint)
    : MeshRenderer(nullptr, lit_material(Color::white, 0)),
      size_(size),
      cells_(cells),
      height_(std::move(height)),
      paint_(std::move(paint)) {}

Bounds Terrain::bounds() const {
    return Bounds{{0, lowest_drawn, 0}, {size_, highest, size_}}.transformed(object().world_matrix());
}

MeshPtr Terrain::mesh_to_draw(float distance) {
    // How large a cell may look, in radians, at each quality.
    constexpr std::array<float, GraphicsSettings::quality_names.size()> coarseness{0.26f, 0.2f,  0.15f,
                                                                                   0.12f, 0.08f, 0.05f};
    // For small angles, size is about distance times angle. At 500 m and 0.12 a cell may be 60 m
    // wide. A tile of 512 m with 64 cells has cells of 8, 16, 32 and 64 m, so the third level is
    // chosen.
    const float largest_cell = distance * coarseness[scene().system<Graphics>().settings.level()];
    std::size_t level = 0;
    while (level + 1 < levels_.size() && size_ / float(cells_ >> (level + 1)) <= largest_cell) ++level;
    // The shift halves the cells up to three times, which is why their number must be a multiple
    // of 8.
    if (!levels_[level]) levels_[level] = build_level(cells_ >> level);
    return levels_[level];
}

MeshPtr Terrain::build_level(int cells) const { return std::make_shared<Mesh>(Tile(*this, paint_, cells).mesh()); }

}  // namespace brinehold
