#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

/// One tier of a piece of commercial gear or boat equipment.
struct gear_stat_profile {
    std::string prefix;                    ///< The tier's word before the title.
    bool has_measurement_postfix = false;  ///< The title shows `flag_int` as a length.
    std::string prop_id;
    Color prop_color;
    float prop_scale = 1;
    bool rig_required = false;
    bool is_longline = false;
    bool gold_only = false;
    int monetary_value = 0;  ///< The cash price, and the base of resale and repair.
    int gold_value = 0;
    int flag_int = 0;      ///< Metres of rope or line when paid out.
    float flag_float = 0;  ///< Metres of rope when hauled in.
    int storage_cost = 0;
    int max_yield = 0;                    ///< The pounds that it holds.
    float interval_yield_percentage = 0;  ///< The share of `max_yield` that one payout can add.

    int get_resale_value() const;
};

BOOST_DESCRIBE_STRUCT(gear_stat_profile, (),
                      (prefix, has_measurement_postfix, prop_id, prop_color, prop_scale, rig_required, is_longline,
                       gold_only, monetary_value, gold_value, flag_int, flag_float, storage_cost, max_yield,
                       interval_yield_percentage))

/// A kind of commercial gear or boat equipment.
struct metadata_gear {
    std::string name;  ///< Its asset name.
    std::string title;
    Sprite icon;
    std::string description;
    int star_rating = 1;
    gear_type type = gear_type::rig_net;
    gear_type required_gear_type = gear_type::rig_net;  ///< The rig that a boat needs for it.
    float deterioration_rate = 0;                       ///< Health lost with each payout.
    int soak_time_minutes = 0;
    std::vector<gear_stat_profile> tier_list;

    bool has_tier(int index) const { return index >= 0 && index < std::ssize(tier_list); }
    std::string get_perks() const { return {}; }
};

BOOST_DESCRIBE_STRUCT(metadata_gear, (),
                      (title, description, star_rating, type, required_gear_type, deterioration_rate, soak_time_minutes,
                       tier_list))

}  // namespace brinehold
