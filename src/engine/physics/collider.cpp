/*
 * Keeps two cached forms of a collider: its world placement with an axis-aligned box, and a Bullet
 * shape for exact tests. The placement is redone when the object's pose version changes, the
 * Bullet shape only when the scale differs from the one built into it. Both pick their code by
 * visiting the shape variant, so a new kind of shape needs its own overload for bounds and for the
 * native form. Enabling and disabling enters the collider in the physics system's list and takes
 * it out again.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"

namespace brinehold {
namespace {

/// Hands Bullet the triangles under whatever it is testing, sampled on the spot.
class Ground final : public btConcaveShape {
public:
    // Keeps a reference to the field inside the collider's own variant, so the height function is
    // not copied and the field must outlive this shape.
    explicit Ground(const HeightFieldShape& field) : field_(field) { m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE; }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        // Cells are counted from the local origin, not from the area's edge. With cells of 8 and
        // an area from 3 to 17, the indices run 0 to 2 and the corners 0 to 24, so heights are
        // also asked for a little outside the area.
        const Area area = field_.area.overlap({{min.x(), min.z()}, {max.x(), max.z()}});
        const glm::ivec2 first = glm::floor(area.min / field_.cell), last = glm::floor(area.max / field_.cell);
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x) {
                // The first three corners make one half of the cell and the last three the other,
                // sharing a diagonal.
                btVector3 strip[]{corner(x, z), corner(x, z + 1), corner(x + 1, z), corner(x + 1, z + 1)};
                callback->processTriangle(strip, 0, 0);
                callback->processTriangle(strip + 1, 0, 1);
            }
    }
    void getAabb(const btTransform& at, btVector3& min, btVector3& max) const override {
        // Uses only the origin of the transform, which holds because the ground's object is
        // neither rotated nor scaled.
        min = at.getOrigin() + btVector3{field_.area.min.x, field_.lowest, field_.area.min.y};
        max = at.getOrigin() + btVector3{field_.area.max.x, field_.highest, field_.area.max.y};
    }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return unscaled_; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Ground"; }

private:
    btVector3 corner(int column, int row) const {
        const float x = float(column) * field_.cell, z = float(row) * field_.cell;
        return {x, field_.height(x, z), z};
    }

    const HeightFieldShape& field_;
    btVector3 unscaled_{1, 1, 1};
};

Bounds around_zero(Vec3 extents) { return {-extents, extents}; }

Bounds bounds_of(const BoxShape& box) { return around_zero(box.size * 0.5f); }
Bounds bounds_of(const SphereShape& sphere) { return around_zero(Vec3{sphere.radius}); }
Bounds bounds_of(const CapsuleShape& c) { return around_zero({c.radius, c.height / 2, c.radius}); }
Bounds bounds_of(const CylinderShape& c) { return around_zero({c.radius, c.height / 2, c.radius}); }
Bounds bounds_of(const HullShape& hull) {
    // An empty hull throws here, while the collider is being constructed.
    Bounds bounds{hull.points.at(0), hull.points.at(0)};
    for (const Vec3& point : hull.points) bounds.include(point);
    return bounds;
}
Bounds bounds_of(const HeightFieldShape& f) {
    return {{f.area.min.x, f.lowest, f.area.min.y}, {f.area.max.x, f.highest, f.area.max.y}};
}

using NativeShape = std::unique_ptr<btCollisionShape>;

NativeShape make_native(const BoxShape& box, Vec3 scale) {
    // Bullet takes half extents, hence the 0.5.
    return std::make_unique<btBoxShape>(to_bullet(box.size * scale * 0.5f));
}
NativeShape make_native(const SphereShape& sphere, Vec3 scale) {
    // Reading x alone is enough, because the scale has already been through `scale_for`, which
    // makes all three equal for a sphere.
    return std::make_unique<btSphereShape>(sphere.radius * scale.x);
}
NativeShape make_native(const CapsuleShape& capsule, Vec3 scale) {
    const float radius = capsule.radius * scale.x;
    // Bullet measures a capsule between the centres of its caps: height 2 with radius 0.5 becomes
    // 1. When the caps alone exceed the height, the length stops at 0 and a sphere remains.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, capsule.height * scale.y - 2 * radius));
}
NativeShape make_native(const CylinderShape& cylinder, Vec3 scale) {
    return std::make_unique<btCylinderShape>(to_bullet(bounds_of(cylinder).max * scale));
}
NativeShape make_native(const HullShape& hull, Vec3 scale) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounding box, which is then computed once after the last point
    // instead of for each.
    for (const Vec3& point : hull.points) shape->addPoint(to_bullet(point * scale), false);
    shape->recalcLocalAabb();
    return shape;
}
NativeShape make_native(const HeightFieldShape& field, Vec3) { return std::make_unique<Ground>(field); }

/// Round shapes stay round.
Vec3 scale_for(const Shape& shape, Vec3 scale) {
    // A scale of (2, 1, 3) becomes (3, 3, 3) for a sphere and (3, 1, 3) for a capsule or cylinder.
    const float across = std::max(scale.x, scale.z);
    if (std::holds_alternative<SphereShape>(shape)) return Vec3{std::max(across, scale.y)};
    if (std::holds_alternative<CapsuleShape>(shape) || std::holds_alternative<CylinderShape>(shape))
        return {across, scale.y, across};
    return scale;
}

}  // namespace

// The bounds are taken from the member, since the parameter has been moved from. This needs
// `shape_` to be declared before `local_bounds_`.
Collider::Collider(Shape shape, Solidity solidity, Vec3 centre)
    : shape_(std::move(shape)),
      solidity_(solidity),
      centre_(centre),
      local_bounds_(std::visit([](const auto& each) { return bounds_of(each); }, shape_)) {}

// Defined here because destroying the native form needs its complete type, which the public header
// only declares.
Collider::~Collider() = default;

// Const because it only fills the mutable cache on behalf of `placement()`.
void Collider::place() const {
    Placement& p = placement_;
    p.position = object().to_world(centre_);
    p.rotation = object().rotation();
    // A mirrored object has negative scales. Their absolute values keep sizes positive and the
    // bounds the right way round.
    p.scale = scale_for(shape_, glm::abs(object().world_scale()));

    const glm::mat3 axes = glm::mat3_cast(p.rotation);
    const Vec3 middle = p.position + axes * (local_bounds_.centre() * p.scale);
    const Vec3 half = local_bounds_.extents() * p.scale;
    // The tightest upright box round a rotated one: each world axis adds up what the three half
    // sizes contribute to it. Half sizes (2, 1, 1) turned 45 degrees about y reach 0.71 * 2 + 0.71
    // * 1 = 2.12 along x.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    p.bounds = {middle - reach, middle + reach};

    // The flag covers the first call, when the initial version 0 could equal the object's own.
    placed_version_ = object().pose_version();
    placed_ = true;
}

Collider::Native& Collider::native() const {
    const Vec3 scale = placement().scale;
    // Moving or turning keeps the shape; a change of scale replaces it, so a pointer to the old
    // one must not be held across such a change.
    if (!native_ || native_->scale != scale)
        native_ = std::make_unique<Native>(
            Native{std::visit([&](const auto& each) { return make_native(each, scale); }, shape_), scale});
    return *native_;
}

void Collider::on_enable() {
    // A new number for each enabling makes touches recorded under the old one lapse, even if the
    // collider is back on before they are compared.
    ++lives_;
    scene().system<Physics>().colliders_.push_back(this);
}

void Collider::on_disable() { std::erase(scene().system<Physics>().colliders_, this); }

bool shapes_overlap(const Collider& a, const Collider& b) {
    // Must precede the casts below, which are valid only for convex shapes.
    if (!a.native().shape->isConvex() || !b.native().shape->isConvex()) return false;
    const auto* first = static_cast<const btConvexShape*>(a.native().shape.get());
    const auto* second = static_cast<const btConvexShape*>(b.native().shape.get());
    // The distance is between the shapes' cores: a sphere is a point with its radius as margin.
    btGjkEpaSolver2::sResults gap;
    const bool apart = btGjkEpaSolver2::Distance(first, to_bullet(a.placement()), second, to_bullet(b.placement()),
                                                 btVector3{1, 0, 0}, gap);
    // Spheres of radius 1 and 0.5 with centres 1.4 apart overlap, since 1.4 <= 1.5. Exact contact
    // counts too. When the solver reports no separation, the cores themselves are taken to meet.
    return !apart || gap.distance <= first->getMargin() + second->getMargin();
}

}  // namespace brinehold
