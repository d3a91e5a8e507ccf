/*
 * Turns short descriptions of shapes into points and faces for `commit`, often by way of a simpler
 * shape. Boxes and beams rest on `tapered_box`, while round things become rings of points for
 * `loft`: a torus is a closed tube and a ball is a scaled lathe. Shading and place are changed
 * inside `with_pen_kept`, `at` or `transformed`, so that the caller's pen comes back afterwards.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_builder_shape.h"

namespace brinehold {
namespace {

float turn(int step, int steps) { return 2 * pi * float(step) / float(steps); }

/// A rotation that takes +z to `direction` and keeps +y as nearly upright as it can.
Quat aim(Vec3 direction) {
    // A zero direction falls back to forward. Close to vertical, up would run along the direction
    // and settle no roll, so forward takes its place.
    const Vec3 along = glm::length(direction) > 0 ? glm::normalize(direction) : axis::forward;
    return look_rotation(along, std::abs(along.y) > 0.999f ? axis::forward : axis::up);
}

Path circle(Vec3 centre, Quat facing, float radius, int sides) {
    Path ring = ellipse(Vec3{0}, Vec2{radius}, sides);
    for (Vec3& point : ring) point = centre + facing * point;
    return ring;
}

Path reversed(Path path) {
    std::reverse(path.begin(), path.end());
    return path;
}

/// A round shape of few sides still looks round, unless the pen is flat.
float crease_for(int sides, float crease_angle) {
    // Neighbouring sides meet at 360 / sides degrees, and the extra 8 lifts the limit clear of
    // that. At a crease of 50, 8 sides meet at 45 and get 53, and 5 sides meet at 72 and get 80. A
    // square bar meets at 90 and keeps its edges.
    constexpr int fewest_round_sides = 5;
    return crease_angle > 0 && sides >= fewest_round_sides ? std::max(crease_angle, 360 / float(sides) + 8)
                                                           : crease_angle;
}

Path lift(const Outline& outline, const std::function<Vec3(Vec2)>& place) {
    Path ring;
    for (const Vec2& point : outline) ring.push_back(place(point));
    return ring;
}

// Gives `from` at t = 0 and `to` at t = 1. It leaves `from` at half of `to - before`, just as the
// previous segment arrives there, so the joint has no kink.
Vec3 catmull_rom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after, cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

Outline rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

}  // namespace

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size) {
    const Vec2 plan{size.x, size.z};
    return tapered_box(centre - axis::up * (size.y / 2), plan, plan, size.y);
}

MeshBuilder& MeshBuilder::bevelled_box(Vec3 centre, Vec3 size, float bevel) {
    // A size of 2 with a bevel of 0.25 gives outer 1 and inner 0.75. A bevel of more than half the
    // size stops at 0 instead of crossing over to the other side.
    const Vec3 outer = size * 0.5f, inner = glm::max(outer - bevel, Vec3{0});
    // The corner of the flat side that faces along `side`, in the octant of `signs`.
    const auto corner = [&](int side, Vec3 signs) {
        Vec3 point = inner;
        point[side] = outer[side];
        return centre + point * signs;
    };
    Shape shape;
    for (int side = 0; side < 3; ++side) {
        const int next = (side + 1) % 3, last = (side + 2) % 3;
        const auto signs = [&](float a, float b, float c) {
            Vec3 all;
            all[side] = a, all[next] = b, all[last] = c;
            return all;
        };
        for (const float a : {-1.0f, 1.0f}) {
            shape.add_quad(corner(side, signs(a, -1, -1)), corner(side, signs(a, -1, 1)), corner(side, signs(a, 1, 1)),
                           corner(side, signs(a, 1, -1)));
            // The strip along the edge shared with the `next` side. Leaving out `last` means that
            // each of the 12 edges is made once.
            for (const float b : {-1.0f, 1.0f})
                shape.add_quad(corner(side, signs(a, b, -1)), corner(side, signs(a, b, 1)),
                               corner(next, signs(a, b, 1)), corner(next, signs(a, b, -1)));
        }
    }
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 signs{octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1};
        shape.add_quad(corner(0, signs), corner(1, signs), corner(2, signs), corner(2, signs));
    }
    // The faces above are wound without regard to direction, so each is turned by itself. That
    // works because the box is convex.
    shape.face_away_from(centre);
    return commit(std::move(shape), 0);
}

MeshBuilder& MeshBuilder::tapered_box(Vec3 base, Vec2 base_size, Vec2 top_size, float height, Vec2 top_shift) {
    const Path bottom = lift(rectangle(base_size), [&](Vec2 p) { return base + Vec3{p.x, 0, p.y}; });
    const Path top = lift(rectangle(top_size), [&](Vec2 p) {
        return base + Vec3{p.x + top_shift.x, height, p.y + top_shift.y};
    });
    Shape shape;
    // The bottom runs backwards to wind like the top and the walls, because `face_towards` can
    // only flip them together.
    shape.add_quad(bottom[3], bottom[2], bottom[1], bottom[0]);
    shape.add_quad(top[0], top[1], top[2], top[3]);
    for (std::size_t i = 0; i < 4; ++i) shape.add_quad(bottom[i], bottom[(i + 1) % 4], top[(i + 1) % 4], top[i]);
    shape.face_towards(Vec3{0});
    return commit(std::move(shape), 0);
}

MeshBuilder& MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section) {
    Mat4 place = glm::mat4_cast(aim(to - from));
    place[3] = Vec4{(from + to) * 0.5f, 1};
    return transformed(place, [&] { box(Vec3{0}, {section, glm::distance(from, to)}); });
}

// A radius of 0 still makes a full ring, with its points all at the tip, since the rows of a skin
// must be equally long.
MeshBuilder& MeshBuilder::cone(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides) {
    const Quat facing = aim(to - from);
    return with_pen_kept([&] {
        smooth(crease_for(sides, pen_.crease_angle));
        loft({circle(from, facing, from_radius, sides), circle(to, facing, to_radius, sides)});
    });
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    // Bands span about the same angle as sides: 10 sides of 36 degrees get 5 bands of 36 degrees.
    const int bands = std::max(2, (sides + 1) / 2);
    Outline profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = turn(i, 2 * bands);
        // In floats sin(pi) is not quite 0, and the pole has to be a single point to close the
        // ball.
        profile.emplace_back(i == bands ? 0 : std::sin(angle), -std::cos(angle));
    }
    return at(centre, Vec3{0}, radii, [&] { smooth(pen_.crease_angle > 0 ? 120.0f : 0).lathe(profile, sides); });
}

MeshBuilder& MeshBuilder::torus(Vec3 centre, Vec3 normal, float radius, float tube_radius, int segments, int sides) {
    Path ring = circle(centre, aim(normal), radius, segments);
    ring.push_back(ring.front());
    return tube(ring, tube_radius, sides);
}

MeshBuilder& MeshBuilder::tube(const Path& path, float radius, int sides) {
    return tube(
        path, [radius](float) { return radius; }, sides);
}

MeshBuilder& MeshBuilder::tube(const Path& path, const std::function<float(float)>& radius, int sides) {
    if (path.size() < 2) return *this;
    const std::size_t last = path.size() - 1;
    // At least three legs are needed: a path of two legs, out and back, also ends where it began
    // but is no ring.
    const bool closed = last > 2 && glm::distance(path.front(), path.back()) < 1e-5f;
    const auto leg = [&](std::size_t from) { return normalized(path[from + 1] - path[from]); };
    std::vector<Path> rings;
    Quat facing = aim(leg(0));
    for (std::size_t i = 0; i <= last; ++i) {
        // An open end uses its one leg twice. A closed path borrows the leg at its other end, so
        // that the first and last rings lie in the same plane and meet.
        const Vec3 arriving = i > 0 ? leg(i - 1) : leg(closed ? last - 1 : 0);
        const Vec3 leaving = i < last ? leg(i) : leg(closed ? 0 : last - 1);
        // Each ring is turned no more than it must be from the one before, so the tube does not twist.
        if (const Vec3 along = normalized(arriving + leaving); along != Vec3{0})
            facing = glm::normalize(from_to_rotation(facing * axis::forward, along) * facing);
        // Progress counts points, not length: 5 points ask for 0, 0.25, 0.5, 0.75 and 1 however
        // they are spaced.
        rings.push_back(circle(path[i], facing, radius(float(i) / float(last)), sides));
    }
    return with_pen_kept([&] { smooth(pen_.crease_angle > 0 ? 130.0f : 0).loft(rings, !closed); });
}

MeshBuilder& MeshBuilder::lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vec2& point : profile) rings.push_back(circle(axis::up * point.y, aim(axis::up), point.x, sides));
    return with_pen_kept([&] { smooth(crease_for(sides, pen_.crease_angle)).loft(rings, false); });
}

MeshBuilder& MeshBuilder::extrude(const Outline& outline, float from_z, float to_z) {
    const Path front = lift(outline, [&](Vec2 p) { return Vec3{p, from_z}; });
    const Path back = lift(outline, [&](Vec2 p) { return Vec3{p, to_z}; });
    Shape shape = Shape::grid({front, back}, true);
    shape.uvs.clear();
    shape.fill(reversed(front));
    shape.fill(back);
    shape.face_towards(Vec3{0});
    // With the default crease, an outline turning by 45 degrees would be shaded round. The limit
    // of 35 keeps such edges sharp, while turns of 30 degrees still blend. A flat pen stays at 0.
    constexpr float gentlest_corner = 35;
    return commit(std::move(shape), std::min(pen_.crease_angle, gentlest_corner));
}

MeshBuilder& MeshBuilder::extrude_x(const Outline& outline, float from_x, float to_x) {
    // The columns are where the axes go: an outline point (3, 2) at depth 1 lands on (1, 2, 3).
    // Swapping two axes is a reflection, so this also reverses winding.
    const Mat4 swap_x_and_z{{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
    return transformed(swap_x_and_z, [&] { extrude(outline, from_x, to_x); });
}

MeshBuilder& MeshBuilder::extrude_y(const Outline& outline, float from_y, float to_y) {
    const Mat4 swap_y_and_z{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    return transformed(swap_y_and_z, [&] { extrude(outline, from_y, to_y); });
}

MeshBuilder& MeshBuilder::loft(const std::vector<Path>& rings, bool capped) {
    // Comes first because it throws on too few rings, before `front` and `back` are read.
    Shape shape = Shape::grid(rings, true);
    if (capped) {
        shape.fill(reversed(rings.front()));
        shape.fill(rings.back());
    }
    shape.face_towards(Vec3{0});
    return commit(std::move(shape));
}

MeshBuilder& MeshBuilder::sheet(const std::vector<Path>& rows, Vec3 outward) {
    Shape shape = Shape::grid(rows, false);
    shape.face_towards(outward);
    return commit(std::move(shape));
}

MeshBuilder& MeshBuilder::polygon(const Path& corners, Vec3 outward) {
    Shape shape;
    shape.fill(corners);
    shape.face_towards(outward);
    return commit(std::move(shape));
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, Vec3 normal, float radius, int sides) {
    return polygon(circle(centre, aim(normal), radius, sides), normal);
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) { return commit({{a, b, c}, {}, {{{0, 1, 2, 2}}}}); }

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return commit({{a, b, c, d}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{{0, 1, 2, 3}}}});
}

Path spline(const Path& points, int steps) {
    if (points.size() < 3) return points;
    // Past either end, the end point stands in for the missing neighbour.
    const auto point = [&](int index) { return points[std::size_t(std::clamp(index, 0, int(points.size()) - 1))]; };
    Path curve;
    for (int i = 0; i + 1 < int(points.size()); ++i)
        for (int step = 0; step < steps; ++step)
            curve.push_back(
                catmull_rom(point(i - 1), point(i), point(i + 1), point(i + 2), float(step) / float(steps)));
    // Segments leave out their end point because the next one starts with it, and the last has no
    // next. 4 points with 5 steps give 3 * 5 + 1 = 16.
    curve.push_back(points.back());
    return curve;
}

Path ellipse(Vec3 centre, Vec2 radii, int count, float squareness) {
    // A squareness of 4 takes the square root, which lifts 0.71 on the diagonal to 0.84. It would
    // also lift a rounding error of 1e-7 to about 0.0003, so values that small become 0 first.
    const auto shaped = [&](float x) {
        return std::abs(x) < 1e-6f ? 0 : std::copysign(std::pow(std::abs(x), 2 / squareness), x);
    };
    Path ring;
    for (int i = 0; i < count; ++i)
        ring.push_back(centre +
                       Vec3{radii * Vec2{shaped(std::sin(turn(i, count))), shaped(std::cos(turn(i, count)))}, 0});
    return ring;
}

Outline rounded_rectangle(Vec2 size, float radius, int steps) {
    const Outline centres = rectangle(size - 2 * radius);
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners go clockwise from the bottom left, and each arc starts at the angle where the
        // one before ended. A size of 2 by 1 with radius 0.25 begins at (-0.75, -0.5). Arcs keep
        // both ends, so 2 steps give 12 points.
        for (int step = 0; step <= steps; ++step) {
            const float angle = pi + turn(corner * steps + step, 4 * steps);
            outline.push_back(centres[std::size_t(corner)] + Vec2{std::sin(angle), std::cos(angle)} * radius);
        }
    }
    return outline;
}

}  // namespace brinehold
