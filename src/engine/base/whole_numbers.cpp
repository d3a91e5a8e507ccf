#include "engine/base/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace brinehold {
namespace {

/// Relative to the whole number, and never less than this much absolutely: a few steps of a float.
constexpr float float_noise = 1e-6f;

bool is_noise_away_from(float value, float whole) {
    return std::abs(value - whole) <= float_noise * std::max(1.0f, std::abs(whole));
}

}  // namespace

int ceil_whole(float value) {
    const float nearest = std::round(value);
    return int(is_noise_away_from(value, nearest) ? nearest : std::ceil(value));
}

int floor_whole(float value) {
    const float nearest = std::round(value);
    return int(is_noise_away_from(value, nearest) ? nearest : std::floor(value));
}

}  // namespace brinehold
