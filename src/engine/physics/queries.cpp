/*
 * Finds where a ray or a moving sphere first enters a collider. The queries normalise the
 * direction and pass each collider that the mask admits to sweep(), which clips the path to the
 * collider's widened bounds, turns it into the collider's frame and lets std::visit pick the Sweep
 * overload for the shape. Simple shapes intersect spans of distance, height fields march and
 * bisect, and the rest go to Bullet. A path that starts inside a shape gives no hit on it.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"

// Boxes, cylinders and spheres are solved exactly: some are kilometres wide, too large for an iterative test.
namespace brinehold {
namespace {

/// The stretch of a ray that lies inside something.
struct Span {
    // The default is the whole line, so intersecting with it changes nothing.
    float enter = -Physics::unlimited, leave = Physics::unlimited;

    bool empty() const { return enter > leave; }
    Span operator&(Span other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
};
// Stays empty through any intersection: the entry can only rise from 1 and the exit only fall from
// -1.
constexpr Span nowhere{1, -1};

Span within_slab(float origin, float direction, float low, float high) {
    // A parallel path is inside all the way or not at all, and dividing would give NaN for an
    // origin on a face.
    if (direction == 0) return origin >= low && origin <= high ? Span{} : nowhere;
    const float a = (low - origin) / direction, b = (high - origin) / direction;
    // From 5 with direction -1 through -1..1, a is 6 and b is 4, so the two must be put in order.
    return {std::min(a, b), std::max(a, b)};
}

Span within_box(const Ray& ray, Vec3 min, Vec3 max) {
    Span span;
    for (int i = 0; i < 3 && !span.empty(); ++i)
        span = span & within_slab(ray.origin[i], ray.direction[i], min[i], max[i]);
    return span;
}

/// Within `radius` of zero. The direction need not be a unit.
Span within_round(Vec3 origin, Vec3 direction, float radius) {
    const float pace = glm::dot(direction, direction);
    // A ray along a cylinder's axis has no direction left once y is dropped, so position alone
    // decides.
    if (pace < 1e-12f) return glm::length(origin) <= radius ? Span{} : nowhere;
    const float closest = -glm::dot(origin, direction) / pace;
    const float miss = glm::length(origin + direction * closest);
    if (miss > radius) return nowhere;
    // Distances count in lengths of the direction, to match the slab's. From x = -5 with direction
    // 0.6 and radius 1, closest is 8.33 and half 1.67, so it enters at 6.67.
    const float half = std::sqrt((radius - miss) * (radius + miss) / pace);
    return {closest - half, closest + half};
}

/// A sweep in a collider's own frame, over the stretch in which it is near the collider's bounds.
struct Sweep {
    const Collider& collider;
    Ray ray;
    float radius;
    Span near;

    Vec3 scale() const { return collider.placement().scale; }
    // A negative entry means that the path began inside the shape or has already left it behind.
    static std::optional<float> entry(Span span) {
        return span.empty() || span.enter < 0 ? std::nullopt : std::optional{span.enter};
    }

    std::optional<float> operator()(const BoxShape& box) const {
        // Growing the box by the radius lets the sphere's centre be traced as a point.
        const Vec3 half = box.size * scale() * 0.5f + radius;
        return entry(within_box(ray, -half, half));
    }
    std::optional<float> operator()(const SphereShape& sphere) const {
        return entry(within_round(ray.origin, ray.direction, sphere.radius * scale().x + radius));
    }
    std::optional<float> operator()(const CylinderShape& cylinder) const {
        const Vec3 level{1, 0, 1};
        const float half = cylinder.height * scale().y / 2 + radius;
        return entry(within_round(ray.origin * level, ray.direction * level, cylinder.radius * scale().x + radius) &
                     within_slab(ray.origin.y, ray.direction.y, -half, half));
    }
    std::optional<float> operator()(const CapsuleShape&) const { return convex(); }
    std::optional<float> operator()(const HullShape&) const { return convex(); }

    std::optional<float> operator()(const HeightFieldShape& field) const {
        const auto buried = [&](float distance) {
            const Vec3 point = ray.at(distance);
            return field.area.contains({point.x, point.z}) && point.y - radius <= field.height(point.x, point.z);
        };
        // An entry of exactly 0 means that the path starts within the bounds; if it is already in
        // the ground there, nothing is hit.
        if (near.enter == 0 && buried(0)) return std::nullopt;
        const float across = (near.leave - near.enter) * std::hypot(ray.direction.x, ray.direction.z);
        // Steps span less than a cell on the level: 10 m across 2 m cells takes 6. A vertical ray
        // takes one.
        const int steps = 1 + int(across / field.cell);
        float clear = near.enter;
        for (int step = 1; step <= steps; ++step) {
            float next = lerp(near.enter, near.leave, float(step) / float(steps));
            if (!buried(next)) {
                clear = next;
                continue;
            }
            // The surface lies between `clear`, above it, and `next`, below it. Sixteen halvings
            // narrow a 2 m gap to 0.03 mm.
            for (int halving = 0; halving < 16; ++halving) {
                const float middle = (clear + next) / 2;
                (buried(middle) ? next : clear) = middle;
            }
            return next;
        }
        return std::nullopt;
    }

    std::optional<float> convex() const {
        const btTransform from{btQuaternion::getIdentity(), to_bullet(ray.at(near.enter))};
        const btTransform to{btQuaternion::getIdentity(), to_bullet(ray.at(near.leave))};
        const btSphereShape ball{radius};
        btCollisionObject target;
        btCollisionWorld::ClosestConvexResultCallback result{from.getOrigin(), to.getOrigin()};
        btCollisionWorld::objectQuerySingle(&ball, from, to, &target, collider.native().shape.get(),
                                            btTransform::getIdentity(), result, 0);
        // A fraction of 0 is contact at the very start. Otherwise it is a share of the near
        // stretch: 0.25 of 4..8 is 5.
        if (!result.hasHit() || result.m_closestHitFraction == 0) return std::nullopt;
        return lerp(near.enter, near.leave, result.m_closestHitFraction);
    }
};

}  // namespace

std::optional<float> sweep(const Collider& collider, const Ray& ray, float radius, float length) {
    const Collider::Placement& placement = collider.placement();
    // The extra half metre starts the near stretch short of the surface, so that a real hit does
    // not come out as fraction 0 in convex().
    const float margin = radius + 0.5f;
    const Span near = within_box(ray, placement.bounds.min - margin, placement.bounds.max + margin) & Span{0, length};
    if (near.empty()) return std::nullopt;

    const Quat inverse = glm::conjugate(placement.rotation);
    // Rotation keeps lengths, so local distances hold in the world too. Scale is left in, and the
    // shapes apply it to their own sizes.
    const Ray local{inverse * (ray.origin - placement.position), inverse * ray.direction};
    const auto distance = std::visit(Sweep{collider, local, radius, near}, collider.shape());
    // The exact shapes test the whole line and ignore `near`, so the length has to be checked
    // again.
    return distance && *distance <= length ? distance : std::nullopt;
}

std::vector<RayHit> Physics::sphere_cast_all(Ray ray, float radius, float length, std::uint32_t mask) const {
    std::vector<RayHit> hits;
    ray.direction = normalized(ray.direction);
    if (ray.direction == Vec3{0}) return hits;
    for (Collider* collider : colliders_) {
        // Bit n admits layer n: a mask of 8 admits layer 3 alone.
        if (!(mask >> collider->object().layer & 1)) continue;
        if (const auto distance = sweep(*collider, ray, radius, length))
            hits.push_back({collider, ray.at(*distance + radius), *distance});
    }
    // Stable, so that colliders at equal distances keep their order in `colliders_`. raycast()
    // relies on the nearest being first.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RayHit> Physics::raycast_all(Ray ray, float length, std::uint32_t mask) const {
    return sphere_cast_all(ray, 0, length, mask);
}

std::optional<RayHit> Physics::raycast(Ray ray, float length, std::uint32_t mask) const {
    const auto hits = raycast_all(ray, length, mask);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

}  // namespace brinehold
