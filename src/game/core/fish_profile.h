#pragma once

#include <boost/describe/class.hpp>

namespace brinehold {

/// The weights (pounds) and lengths (inches) that bound the quality bands of one size class.
struct fish_profile {
    float weight_min = 0, length_min = 0;
    float weight_q1 = 0, length_q1 = 0;
    float weight_median = 0, length_median = 0;
    float weight_q3 = 0, length_q3 = 0;
    float weight_max = 0, length_max = 0;
    float weight_legendary = 0, length_legendary = 0;
};

BOOST_DESCRIBE_STRUCT(fish_profile, (),
                      (weight_min, length_min, weight_q1, length_q1, weight_median, length_median, weight_q3, length_q3,
                       weight_max, length_max, weight_legendary, length_legendary))

}  // namespace brinehold
