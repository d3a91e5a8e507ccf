#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "game/core/metadata_gear.h"

namespace brinehold {

class rig;

/// One owned piece of commercial gear, or one of a boat's slots.
struct gear_data {
    std::string gear_id;  ///< The asset name of its catalogue record.
    int tier_index = 0;
    bool unlocked = false;  ///< Bought.
    brinehold::metadata_gear* metadata_gear = nullptr;
    gear_stat_profile profile;  ///< A copy of its tier.
    Ref<brinehold::rig> rig;    ///< The rig that works it on the boat.
    bool equipped = false;
    float health = 1;  ///< 0..1.
    brinehold::bait_type bait_type = brinehold::bait_type::fish;
    depth_profile depth_type = depth_profile::top;

    gear_data() = default;
    explicit gear_data(brinehold::metadata_gear& record) : gear_id(record.name), metadata_gear(&record) {}
    /// Another item like it, but with no rig and not equipped.
    gear_data(const gear_data& other);
    gear_data& operator=(const gear_data&) = delete;

    /// Finds its catalogue record and tier from `gear_id` and `tier_index`.
    void load_metadata();

    int calculate_repair_cost() const;
    void repair() { health = 1; }
    /// One payout's wear. False when that was more than it had left.
    bool deteriorate();
    std::string get_title() const;
};
using GearPtr = std::shared_ptr<gear_data>;

}  // namespace brinehold
