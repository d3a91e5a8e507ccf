#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brinehold {

/// Buoyancy on the scene's waves. The body rests with its `points` on the surface.
class FloatingBody : public Component {
public:
    /// The one on its own object, unless another is set.
    Ref<Body> body;
    /// Whatever this is the hull of, so that a hit on it leads there.
    Ref<Component> owner;
    /// Kilograms a cubic metre of the hull's stuff. It describes; how the body floats is set by the fields below.
    float material_density = 500;

    /// Local points that share the weight equally. Spread out, they make the body pitch and roll.
    std::vector<Vec3> points{Vec3{0}};
    /// How far a point rises above the surface before it is clear of the water, in metres.
    float draught = 0.3f;
    /// The most that the water carries, in weights of the body. Below 1 it sinks, at a steady
    /// (1 - max_lift) * 9.81 / water_drag metres a second.
    float max_lift = 5;
    /// Share of critical damping of the bobbing.
    float damping = 0.4f;
    /// It is not thrown clear by a crest: above its waterline, it is drawn back towards the surface.
    bool clings = false;
    /// The share of its velocity that it loses a second while wet.
    float water_drag = 0;

    /// A pose that something else, such as a ship's speed, asks it to float in: degrees bow up, degrees to
    /// starboard, metres higher.
    float trim = 0, heel = 0, lift = 0;

    /// As of the last step; may be cleared by hand before a throw.
    bool touching_water = false;
    bool point_in_water(Vec3 point) const;

    void on_create() override;
    void on_physics_step() override;
};

}  // namespace brinehold
