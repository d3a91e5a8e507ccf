#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace brinehold {

BOOST_DEFINE_ENUM_CLASS(boat_size, small, medium, large, extra_large)

/// What every boat of one model has in common, as it is written in the content.
struct BoatCatalogue {
    std::string title, description;
    /// A large workboat, B workboat, C fishing, D dinghy, G gold, N novelty, P power, S freighter, T tender.
    std::string class_type;
    int star_rating = 1;
    brinehold::boat_size boat_size = brinehold::boat_size::small;
    bool is_new = false, display_promo = false;

    bool gold_only = false, chest_only = false;
    /// Also the base of the upgrade, tow and repair prices.
    int cash_value = 0;
    int gold_value = 0, gold_only_upgrade_value = 0;
    int level_requirement = 0;
    /// Blue chips for a quota reset, a refuel at sea or a soak.
    int blue_chip_cost = 1;
    /// Cash for 1000 metres of fuel.
    float cost_per_km = 1;

    float auto_soak_range_km = 0;
    /// How many of its largest tanks the hull lasts.
    int hull_durability = 1;
    /// The closest that the camera comes, 0..1.
    float min_camera_zoom = 0;
    /// Scales the engines' thrust.
    float speed_profile = 1;

    /// Fits a davit; a super dinghy only the large one.
    bool dinghy = false, super_dinghy = false;
    bool crew_enabled = false, sail_powered = false;

    bool perk_indestructible = false;
    bool perk_crustacean_bonus = false, perk_fish_bonus = false, perk_shellfish_bonus = false;
    bool perk_2x_recreational_bonus = false, perk_gold_paint_bonus = false;

    // Each pair is the value at level 0 and at level 9. Fuel is metres of travel; the hold and quotas are pounds.
    float min_fuel_storage = 0, max_fuel_storage = 0;
    float min_fish_storage = 0, max_fish_storage = 0;
    float min_gear_storage = 0, max_gear_storage = 0;
    float min_fish_quota = 0, max_fish_quota = 0;
    float min_shellfish_quota = 0, max_shellfish_quota = 0;
    float min_crustacean_quota = 0, max_crustacean_quota = 0;
};

BOOST_DESCRIBE_STRUCT(BoatCatalogue, (),
                      (title, description, class_type, star_rating, boat_size, is_new, display_promo, gold_only,
                       chest_only, cash_value, gold_value, gold_only_upgrade_value, level_requirement, blue_chip_cost,
                       cost_per_km, auto_soak_range_km, hull_durability, min_camera_zoom, speed_profile, dinghy,
                       super_dinghy, crew_enabled, sail_powered, perk_indestructible, perk_crustacean_bonus,
                       perk_fish_bonus, perk_shellfish_bonus, perk_2x_recreational_bonus, perk_gold_paint_bonus,
                       min_fuel_storage, max_fuel_storage, min_fish_storage, max_fish_storage, min_gear_storage,
                       max_gear_storage, min_fish_quota, max_fish_quota, min_shellfish_quota, max_shellfish_quota,
                       min_crustacean_quota, max_crustacean_quota))

}  // namespace brinehold
