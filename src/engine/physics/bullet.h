#pragma once

// Private to this folder: the only header that includes Bullet.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace brinehold {

struct Collider::Native {
    std::unique_ptr<btCollisionShape> shape;
    /// The world scale that is built into it.
    Vec3 scale{1};
};

inline btVector3 to_bullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 from_bullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat from_bullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform to_bullet(const Collider::Placement& placement) {
    const Quat q = placement.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, to_bullet(placement.position)};
}

inline bool boxes_overlap(const Bounds& a, const Bounds& b, float margin = 0) {
    return a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin && a.min.z <= b.max.z + margin &&
           b.min.z <= a.max.z + margin && a.min.y <= b.max.y + margin && b.min.y <= a.max.y + margin;
}

/// Whether two convex colliders share any space. Ground overlaps nothing.
bool shapes_overlap(const Collider& a, const Collider& b);

/// How far a ball (or, with no radius, a point) travels along a ray of unit direction before it meets the collider.
std::optional<float> sweep(const Collider& collider, const Ray& ray, float radius, float length);

}  // namespace brinehold
