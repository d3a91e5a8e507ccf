#pragma once

#include <vector>

#include "stage/models/boats/boat_design.h"

namespace brinehold {

/// The shape of a hull, to be asked about anywhere. A station `t` runs from 0 at the stern to 1 at the stem.
/// Points are on the starboard side.
class HullLines {
public:
    explicit HullLines(const HullDesign& hull) : hull_(hull) {}

    const HullDesign& design() const { return hull_; }
    float station_at(float z) const { return clamp01(z / hull_.length + 0.5f); }
    /// Where the skin is cut into panels: closer together where it curves most.
    std::vector<float> stations() const;

    /// The height of the top of the side.
    float sheer(float t) const;
    /// On the skin at height `y`, from the keel to the sheer.
    Vec3 skin(float t, float y) const;
    Vec3 rail(float t) const { return skin(t, sheer(t)); }
    /// The inner face of the bulwark at height `y`.
    Vec3 inside(float t, float y) const;
    /// Out of the skin.
    Vec3 normal(float t, float y) const;
    /// The height that one stands at.
    float deck_height(float z) const;

    /// A few points whose convex hull stands in for the boat in collisions.
    std::vector<Vec3> collision_points() const;

private:
    float half_beam(float t) const;

    const HullDesign& hull_;
};

}  // namespace brinehold
