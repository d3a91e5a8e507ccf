/*
 * Holds the fishing values of one content file as a plain struct, with a Boost.Describe list that
 * gives its members' names.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "game/core/fish_profile.h"

namespace brinehold {

/// content/fishing.json
struct FishingSetup {
    static constexpr const char* file = "fishing.json";

    fish_profile very_small, small, medium, large, very_large;
    std::vector<float> drag_table_6, drag_table_8;
    /// Both 0..1.
    float starting_drag = 0, starting_reel_speed = 0;
    /// Asset names.
    std::vector<std::string> starter_kit;
};
// A member left out of this list is not described, so add each new one here too.
BOOST_DESCRIBE_STRUCT(FishingSetup, (),
                      (very_small, small, medium, large, very_large, drag_table_6, drag_table_8, starting_drag,
                       starting_reel_speed, starter_kit))

}  // namespace brinehold
