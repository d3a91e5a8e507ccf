#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/graphics/texture.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

/// One tier of an item of rod tackle.
struct fishing_gear_profile {
    std::string prefix, postfix;  ///< Words around the title.
    std::string description_override;
    std::string secondary_prop_id;  ///< A second model shown with it, such as a rod's pole.
    float scale = 1;
    std::vector<Color> colors;  ///< One for each paint group of its model.
    std::shared_ptr<Material> custom_material;
    int level_requirement = 0;
    bool gold_only = false, blue_chip_only = false;
    int gold = 0, cash = 0, blue_chip = 0;                 ///< The price of one.
    int gold_bulk = 0, cash_bulk = 0, blue_chip_bulk = 0;  ///< The price of a pack of bait.
    int value = 0;                                         ///< A line's length in metres.
    float value_float = 0;
    float max_tension = 0;  ///< Pounds.
    float action = 0;
    float cast_power = 0;
    float gear_ratio = 0;
    float max_health = 0;
    float luck = 0;  ///< The chance of a large fish.
    float trophy_chance = 0, legendary_chance = 0;
    int star_rating = 0;  ///< The rarest species that a lure tempts.
    brinehold::fish_size fish_size = brinehold::fish_size::very_small;
    int fish_size_overflow = 0;  ///< How many smaller size classes still bite.
};

BOOST_DESCRIBE_STRUCT(fishing_gear_profile, (),
                      (prefix, postfix, secondary_prop_id, scale, colors, level_requirement, gold_only, blue_chip_only,
                       gold, cash, blue_chip, gold_bulk, cash_bulk, blue_chip_bulk, value, max_tension, action,
                       cast_power, gear_ratio, max_health, luck, trophy_chance, legendary_chance, star_rating,
                       fish_size, fish_size_overflow))

/// A kind of rod tackle.
struct metadata_fishing_gear {
    std::string name;  ///< Its asset name.
    std::string title;
    Sprite icon;
    fishing_gear_brand brand = fishing_gear_brand::none;
    fishing_gear_type type = fishing_gear_type::reel;
    brinehold::bait_type bait_type = brinehold::bait_type::none;  ///< The bait that it is.
    std::string sub_category;                                     ///< Of a reel: "casting" or "spinning".
    /// Of a rod, the kind of reel that it takes, or empty for any; of a lure, "top", "mid" or "bottom"; of a hook,
    /// "circle", "j" or "k".
    std::string flag;
    std::string description;
    std::vector<fishing_gear_profile> tier_list;

    bool has_tier(int index) const { return index >= 0 && index < std::ssize(tier_list); }
};

BOOST_DESCRIBE_STRUCT(metadata_fishing_gear, (),
                      (title, brand, type, bait_type, sub_category, flag, description, tier_list))

}  // namespace brinehold
