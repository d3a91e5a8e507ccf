#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/graphics/mesh.h"

namespace brinehold {

/// Points in order along a line or round a ring.
using Path = std::vector<Vec3>;
/// Points in order round a flat shape, in either direction. It may be concave.
using Outline = std::vector<Vec2>;

/// The modelling kit. Colour, slot, shading and place are a pen that holds until it is changed. Solid shapes work out
/// for themselves which side is the outside.
///
///     MeshPtr buoy_mesh() {
///         static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
///             m.color(0xe8542f).lathe({{0, -0.3f}, {0.4f, 0}, {0.3f, 0.4f}, {0, 0.5f}});
///             m.color(0x30343a).cylinder({0, 0.5f, 0}, {0, 1.6f, 0}, 0.03f, 5);
///             m.mirrored([&] { m.at({0.2f, 1.4f, 0}, {0, 0, 30}, [&] { m.box({0, 0, 0}, {0.3f, 0.2f, 0.02f}); }); });
///         });
///         return mesh;
///     }
class MeshBuilder {
public:
    using Part = std::function<void()>;
    /// Given a point and its normal in the finished model's space.
    using Painter = std::function<Color(Vec3 position, Vec3 normal)>;

    // ---- The pen

    MeshBuilder& color(Color color);
    MeshBuilder& color(std::uint32_t rgb) { return color(Color::hex(rgb)); }
    /// Colours each corner, blending across the faces.
    MeshBuilder& paint(Painter painter);
    /// Colours each whole face by its centre, for crisp stripes.
    MeshBuilder& paint_faces(Painter painter);
    /// Which of the renderer's materials draws what follows. Each slot in use is one draw.
    MeshBuilder& slot(int index);
    /// Faces of one shape that meet at less than `crease_angle` are shaded as one curved surface. The default.
    MeshBuilder& smooth(float crease_angle = default_crease_angle);
    MeshBuilder& flat() { return smooth(0); }
    /// Takes texture coordinates from the point in the finished model's space. Without one (pass `{}`), sheets, lofts,
    /// lathes, tubes, spheres and quads run 0..1, and other shapes are mapped in metres along their nearest axis.
    MeshBuilder& map_uv(std::function<Vec2(Vec3 position)> mapping);

    // ---- Placing. Each runs `part` and then puts the whole pen back as it was.

    MeshBuilder& at(Vec3 position, const Part& part) { return at(position, Vec3{0}, Vec3{1}, part); }
    MeshBuilder& at(Vec3 position, Vec3 euler, const Part& part) { return at(position, euler, Vec3{1}, part); }
    MeshBuilder& at(Vec3 position, Vec3 euler, Vec3 scale, const Part& part);
    MeshBuilder& transformed(const Mat4& matrix, const Part& part);
    /// As it is, and again with x negated.
    MeshBuilder& mirrored(const Part& part);
    /// `count` times, evenly turned about `around`.
    MeshBuilder& radial(int count, const Part& part, Vec3 around = axis::up);
    /// With its faces turned the other way: the inside of a hull or a tank.
    MeshBuilder& inside_out(const Part& part);
    /// With faces on both sides: fins, sails and flags.
    MeshBuilder& two_sided(const Part& part);

    // ---- Solids

    MeshBuilder& box(Vec3 centre, Vec3 size);
    MeshBuilder& bevelled_box(Vec3 centre, Vec3 size, float bevel);
    /// Stands on `base`, with sizes in x and z; the top may be shifted. A raked cabin, a roof, a plinth.
    MeshBuilder& tapered_box(Vec3 base, Vec2 base_size, Vec2 top_size, float height, Vec2 top_shift = Vec2{0});
    /// A bar of rectangular section: `section` is its width and its height.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8) {
        return cone(from, to, radius, radius, sides);
    }
    MeshBuilder& cone(Vec3 from, Vec3 to, float from_radius, float to_radius = 0, int sides = 8);
    MeshBuilder& sphere(Vec3 centre, float radius, int sides = 10) { return ellipsoid(centre, Vec3{radius}, sides); }
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, int sides = 10);
    MeshBuilder& torus(Vec3 centre, Vec3 normal, float radius, float tube_radius, int segments = 12, int sides = 5);
    /// A pipe through the points: rails, ropes and hooks. Closed into a ring if the last point is the first.
    MeshBuilder& tube(const Path& path, float radius, int sides = 5);
    /// `radius` is asked with the progress along the path, 0..1.
    MeshBuilder& tube(const Path& path, const std::function<float(float)>& radius, int sides = 5);
    /// Turns points of (radius, y) about the y axis. Start and end at radius 0 to close it.
    MeshBuilder& lathe(const Outline& profile, int sides = 10);
    /// An outline of (x, y), drawn out along z.
    MeshBuilder& extrude(const Outline& outline, float from_z, float to_z);
    /// A side view of (z, y), drawn out along x.
    MeshBuilder& extrude_x(const Outline& outline, float from_x, float to_x);
    /// A plan of (x, z), drawn out along y.
    MeshBuilder& extrude_y(const Outline& outline, float from_y, float to_y);
    /// A skin over closed rings of equally many points: bodies and cabins. u runs from ring to ring, v round them.
    MeshBuilder& loft(const std::vector<Path>& rings, bool capped = true);

    // ---- Surfaces, seen only from the front

    /// A skin over open rows of equally many points: a hull's side, a sail, ground. u runs from row to row, v along
    /// them. The front is the side that mostly faces `outward`; for zero, the side that bulges.
    MeshBuilder& sheet(const std::vector<Path>& rows, Vec3 outward = Vec3{0});
    /// A flat shape, which may be concave, with its front towards `outward`.
    MeshBuilder& polygon(const Path& corners, Vec3 outward);
    MeshBuilder& disc(Vec3 centre, Vec3 normal, float radius, int sides = 12);
    /// Corners clockwise from the front. A quad's are bottom left, top left, top right and bottom right.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    /// Another mesh at the pen's place, in its own colours and slots.
    MeshBuilder& add(const Mesh& mesh);

    /// What has been made so far; its vertices may be pushed about freely.
    Geometry& geometry() { return geometry_; }
    /// Hands over the model and leaves the builder empty.
    MeshPtr build();

private:
    static constexpr float default_crease_angle = 50;
    struct Pen {
        Mat4 matrix{1};
        Color color;
        Painter painter;
        bool paints_faces = false, inside_out = false;
        std::function<Vec2(Vec3)> mapping;
        int slot = 0;
        float crease_angle = default_crease_angle;
    };
    struct Shape;

    MeshBuilder& with_pen_kept(const Part& part);
    MeshBuilder& commit(Shape shape, float crease_angle);
    MeshBuilder& commit(Shape shape);

    Pen pen_;
    Geometry geometry_;
};

/// A mesh that runs `model` when it is first needed. Capture by value: the call may come much later.
MeshPtr make_mesh(std::function<void(MeshBuilder&)> model);

/// A smooth curve through the points, with `steps` segments between each two.
Path spline(const Path& points, int steps);
/// `count` points round an ellipse in the plane z = centre.z, clockwise from the top: a ring for `loft`.
/// `squareness` above 2 fills out the corners and below 2 pinches them.
Path ellipse(Vec3 centre, Vec2 radii, int count, float squareness = 2);
/// A rectangle about the origin with `steps` segments in each corner.
Outline rounded_rectangle(Vec2 size, float radius, int steps = 2);

}  // namespace brinehold
