#pragma once

#include <vector>

#include "game/fishing/fishing_prop.h"

namespace brinehold {

/// A rod's blank, which bends like a beam that is clamped at the butt and loaded at the tip.
class pole : public fishing_prop {
public:
    /// Feet: 6, 9 or 12.
    int length = 6;
    /// Butt to tip.
    Refs<Object> line_pts;
    /// Butt to tip, all children of one root at the butt.
    Refs<Object> joints;
    /// How far the tip is pulled from rest, in the world.
    Vec3 rod_delta{0};
    // For each joint at rest: its local position, its distance from the butt and its share of `rod_delta`.
    std::vector<Vec3> original_positions;
    std::vector<float> original_radius, rod_w_ratio;

    void load_local_data() override;
    void load(const fishing_gear_profile& profile) override;
    /// Bends the rod as far as the rig's bend body is displaced.
    void update_deflection();
    /// Lays the joints along the curve that `rod_delta` gives.
    void bend();
};

}  // namespace brinehold
