/*
 * Turns levels, prices and angles into the numbers a boat runs on, without keeping any state.
 * Costs are rounded up once, after the share or rate has been applied.
 */
#include "game/boat/boat_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/whole_numbers.h"

namespace brinehold {

namespace {

constexpr float best_ordinary_level = 9;
constexpr float resale_share = 0.7f;

float at_level(float lowest, float highest, int level) {
    // From 10 to 20, level 3 gives 10 + 10 * 3/9 = 13.33, which capacity_at_level rounds up to 14.
    return lowest + (highest - lowest) * (float(level) / best_ordinary_level);
}

int round_up(float value) { return ceil_whole(value); }

}  // namespace

float fuel_at_level(float lowest, float highest, int level) {
    return level == top_boat_level ? 2 * highest : at_level(lowest, highest, level);
}

int capacity_at_level(float lowest, float highest, int level) {
    // The fraction is cut before doubling: a highest of 20.7 gives 40 at the top level, not 41.
    return level == top_boat_level ? int(highest) * 2 : round_up(at_level(lowest, highest, level));
}

float crew_speed_at_level(int level) { return fuel_at_level(1, 2, level); }

// Falls as the level rises. The top level has no special case here and gives about 0.44.
float wear_rate_at_level(int level) { return at_level(1, 0.5f, level); }

Allowance allow_catch(int pounds, int quota_left, int storage_left) {
    const int within_quota = std::min(pounds, quota_left);
    // With 100 pounds, 60 left in the quota and 50 in storage, 60 pass the quota, 50 are taken and
    // both flags are set.
    return {.taken = std::min(within_quota, storage_left),
            .over_quota = pounds > quota_left,
            .over_storage = within_quota > storage_left};
}

int refuel_cost(float missing_metres, float cost_per_km, float share) {
    return round_up(share * (missing_metres / 1000 * cost_per_km));
}

int hull_repair_cost(float hull_health, int boat_price, float share) {
    return round_up(share * ((1 - hull_health) * float(boat_price)));
}

int service_cost_in_gold(int cash_price) { return round_up(float(cash_price) / 100 * 0.5f); }

int boat_resale_price(float sale_value) { return round_up(sale_value * resale_share); }

float bearing_error(Vec3 direction, Vec3 heading) {
    const float angle = angle_between(direction, heading);
    // angle_between gives only the size of the angle; the vertical part of the cross product gives
    // the side.
    return direction.z * heading.x - direction.x * heading.z < 0 ? -angle : angle;
}

// The floor of 90 also keeps an error of 0 from dividing by zero. An error of 45 gives -0.5, and
// 180 gives -1.
float auto_pilot_rudder(float error) { return -error / std::max(std::abs(error), 90.0f); }

}  // namespace brinehold
