/*
 * Works out, without any state, how much gear asks of a zone and how soak time scales the catch.
 * Each request is the larger of a hotspot part and a minimum that ignores proximity.
 */
#include "game/zones/payout_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/whole_numbers.h"

namespace brinehold {

namespace {

/// What gear takes away from every hotspot, as a share of its yield.
constexpr float least_soaked_share = 0.1618f;
constexpr float least_towed_share = 0.03f;
constexpr float towed_hotspot_bonus = 1.3f;

constexpr float fill_at_soak_time = 0.75f;
constexpr float long_soak_bonus = 1.5f;
/// As a share of the soak time.
constexpr float shortest_paying_soak = 0.1f;

}  // namespace

int towed_request(float share, float proximity, float rate) {
    // The minimum is rounded up, so a small share still asks for something: 10 at rate 1 gives
    // 0.3, hence 1.
    return std::max(int(share * proximity * rate * towed_hotspot_bonus), ceil_whole(share * least_towed_share * rate));
}

int trap_request(int max_payout, float proximity, float rate) {
    // For a payout of 200, proximity 0.1 and rate 1, the hotspot part is 20 and the minimum of 32
    // wins.
    return std::max(int(proximity * float(max_payout) * rate), int(float(max_payout) * least_soaked_share * rate));
}

int line_sample_yield(int line_length, int max_yield, float fraction) {
    if (line_length <= 0) return 0;
    // A 400 metre line with a yield of 800 and a fraction of 0.5 gives 0.0625 * 800 * 0.5 = 25 for
    // each sample.
    return int(line_sample_spacing / float(line_length) * float(max_yield) * fraction);
}

int line_request(int sample_yield, float proximity, float rate, float bait_modifier) {
    const float yield = float(sample_yield);
    return std::max(int(bait_modifier * (yield * proximity * rate)), int(yield * least_soaked_share * rate));
}

float soak_fill(float soaked, float soak_time, float super_soak_time) {
    if (soaked < soak_time) return fill_at_soak_time * (soaked / soak_time);
    // With times of 60 and 120 minutes, the gauge shows 0.75 at 60, 0.875 at 120 and 1 from 180
    // on.
    return fill_at_soak_time + (1 - fill_at_soak_time) * std::min((soaked - soak_time) / super_soak_time, 1.0f);
}

float payout_modifier(float soaked, float soak_time, float super_soak_time) {
    if (soaked >= super_soak_time) return long_soak_bonus;
    if (soaked / soak_time < shortest_paying_soak) return 0;
    return std::min(soaked / soak_time, 1.0f);
}

int sonar_level(float proximity) {
    if (proximity <= 0) return 0;
    return proximity < 0.33f ? 1 : proximity < 0.66f ? 2 : 3;
}

}  // namespace brinehold
