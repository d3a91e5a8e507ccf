#pragma once

#include "engine/scene/ref.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

struct metadata;
class zone;

/// The fish on a spot's line. The bite query fills it, and it stays until the next bite.
struct handline_fishing_data {
    fish_size category = fish_size::very_small;
    /// The species.
    brinehold::metadata* metadata = nullptr;
    /// Where it came from, and whose stock a kept fish is taken from.
    Ref<brinehold::zone> zone;
    /// Length in inches.
    float size = 0;
    /// Pounds.
    float weight = 0;
    /// Of the species' model, which is 36 inches long at 1.
    float scale = 1;
    /// Sprints that it has left.
    int waves = 0;
    /// A resting fish sprints again once less line than this is out, in metres.
    int distance_trigger = 0;
    int exp_reward = 0;
    int fish_bucks = 0;
    fish_distribution_type distribution_type = fish_distribution_type::q1;
};

}  // namespace brinehold
