#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace brinehold {

// Shapes are in their object's local space and follow its scale.

struct BoxShape {
    Vec3 size{1};
};
/// Scaled by the largest of its object's scales.
struct SphereShape {
    float radius = 0.5f;
};
/// Upright; `height` includes the caps.
struct CapsuleShape {
    float radius = 0.5f, height = 2;
};
/// Upright.
struct CylinderShape {
    float radius = 0.5f, height = 1;
};
/// The convex hull of the points.
struct HullShape {
    std::vector<Vec3> points;
};
/// Ground: a height for each local (x, z) of `area`. Nothing is sampled until something comes near.
/// Its object must be neither rotated nor scaled.
struct HeightFieldShape {
    Area area;
    /// Metres between the samples that a hull meets, and the step of a ray.
    float cell = 8;
    /// No height lies outside these.
    float lowest = -50, highest = 500;
    std::function<float(float x, float z)> height;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, CylinderShape, HullShape, HeightFieldShape>;

enum class Solidity { solid, trigger };

/// A volume that rays hit and that either blocks bodies or, as a trigger, reports them.
///
///     dock.add<Collider>(BoxShape{{6, 4, 14}}, Solidity::trigger);
///
/// Two colliders meet when their layers do, at least one of them rides on a `Body`, and not both on the same one.
/// If either is a trigger, the components of both colliders' own objects get `on_trigger_enter`, then
/// `on_trigger_stay` every physics step, then `on_trigger_exit`. Hiding or disabling either side sends no exit, and
/// bringing it back sends a fresh enter. Two solids send `on_collision_enter`.
class Collider : public Component {
public:
    explicit Collider(Shape shape, Solidity solidity = Solidity::solid, Vec3 centre = Vec3{0});
    ~Collider() override;

    const Shape& shape() const { return shape_; }
    bool is_trigger() const { return solidity_ == Solidity::trigger; }
    /// The body on its object or the nearest ancestor, or none.
    Body* body() const { return object().find_in_parents<Body>(); }
    /// In world space, up to date at once after any move.
    const Bounds& bounds() const { return placement().bounds; }

    /// Where the shape's own origin is in the world.
    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Bounds bounds;
    };
    const Placement& placement() const {
        if (placed_version_ != object().pose_version() || !placed_) place();
        return placement_;
    }
    /// Its counterpart in the collision library, made on first need.
    struct Native;
    Native& native() const;

    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics;
    void place() const;

    Shape shape_;
    Solidity solidity_;
    Vec3 centre_;
    Bounds local_bounds_;
    mutable Placement placement_;
    mutable std::uint32_t placed_version_ = 0;
    mutable bool placed_ = false;
    mutable std::unique_ptr<Native> native_;
    /// Counts the times it has been switched on, so that a pair can tell that it was off in between.
    std::uint32_t lives_ = 0;
};

}  // namespace brinehold
