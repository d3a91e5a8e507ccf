#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace brinehold {

/// The heaviest rod catch of one species.
struct aquarium_data {
    std::string fish_id;
    bool discovered = false;
    /// Once set, these two stay set, whatever later records are.
    bool trophy = false, legend = false;
    /// Pounds and inches.
    float weight = 0, length = 0;
    /// The titles of the tackle that it was caught with.
    std::string reel_id, rod_id, lure_id, line_id;
    /// As `DateTime::long_date` writes it.
    std::string date;
    int level = 0;
    float exp = 0;

    /// Takes everything from `saved` but `level` and `exp`.
    void LOAD(const aquarium_data& saved);
};
BOOST_DESCRIBE_STRUCT(aquarium_data, (),
                      (fish_id, discovered, trophy, legend, weight, length, reel_id, rod_id, lure_id, line_id, date,
                       level, exp))

/// Kept for each species because older saves carry it; nothing in play changes it.
struct fish_level_data {
    std::string fish_id;
    int level = 0;
    float exp = 0;
};
BOOST_DESCRIBE_STRUCT(fish_level_data, (), (fish_id, level, exp))

}  // namespace brinehold
