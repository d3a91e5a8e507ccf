#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "game/core/catalogue_types.h"
#include "game/core/fish_profile.h"

namespace brinehold {

class fishing_profile;
struct gear_data;

/// A fish's size: inches and pounds.
struct fish_measure {
    float length = 0, weight = 0;
};

/// A species.
struct metadata {
    std::string id;       ///< Its asset name.
    int star_rating = 1;  ///< Rarity, from 1 (common) to 5.
    bool is_shark = false;
    bool rod = false;  ///< It can be caught with a rod.
    bool prefers_trolling = false;
    bool catch_all = false;  ///< It bites at any depth.
    std::string name;
    Sprite sprite;
    fish_type type = fish_type::fish;
    depth_profile depth = depth_profile::top;
    fish_movement movement = fish_movement::very_slow;  ///< How often its hotspots move.
    std::vector<bait_type> preferred_bait;              ///< Derived.
    bait_type disliked_bait = bait_type::none;
    brinehold::fish_zone_size fish_zone_size = brinehold::fish_zone_size::normal;  ///< Derived, unless tiny.
    std::string description;
    std::string gear_description;
    std::vector<std::string> marina_ids;  ///< The places that trade it.
    std::vector<std::string> trap_ids;    ///< What catches it: "rod", or asset names of gear.
    float payout_conversion_rate = 1;     ///< Scales what commercial gear takes of it.
    float market_price_average = 0;       ///< Dollars a pound.
    float market_price_std = 0;           ///< Derived.
    float length_modifier = 1;
    fish_size size = fish_size::very_small;

    // Derived from the star rating and the size.
    float abundance = 0;      ///< Scales its zones' stock.
    float recovery_rate = 0;  ///< The share of a zone's stock that comes back at each reset.
    int fish_surge_cost = 0;  ///< Blue chips.
    float idle_hook_chance = 0;
    float trolling_hook_chance = 0;
    const fish_profile* profile = nullptr;

    /// Works out the derived fields, with the size table of FishingManager.
    void load_metadata();
    void derive_values(const fish_profile& size_table);

    /// Whether it bites now. `proximity` is the lure's nearness to a hotspot, 0..1.
    bool check_tackle(float proximity, const fishing_profile& spot) const;
    /// Fills the spot's hooked-fish record with a fish of this species.
    void generate_fish(fishing_profile& spot);
    /// A fish `place` band widths above the lower bound of a band of its size table.
    fish_measure measure(fish_distribution_type band, float place) const;
    bool match_trap(const gear_data& gear) const;
    /// The factor that its bait gives a piece of gear's catch.
    float bait_modifier(const gear_data& gear) const;
    bool prefers(bait_type bait) const;

    // The species card and its texts.
    void show_info();
    std::string get_depth() const;
    std::string get_price() const;
    std::string get_gear() const;
    std::string get_bait() const;
};

BOOST_DESCRIBE_STRUCT(metadata, (),
                      (name, description, star_rating, type, depth, size, movement, fish_zone_size, is_shark, rod,
                       prefers_trolling, catch_all, trap_ids, payout_conversion_rate, market_price_average, marina_ids))

}  // namespace brinehold
