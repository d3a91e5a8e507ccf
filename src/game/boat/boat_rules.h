#pragma once

#include "engine/base/maths.h"

// The arithmetic of owning and driving a boat.
namespace brinehold {

/// The level at which an upgrade doubles the best ordinary value.
inline constexpr int top_boat_level = 10;

/// Runs from `lowest` at level 0 to `highest` at level 9; the top level doubles that.
float fuel_at_level(float lowest, float highest, int level);
/// The same in whole units, rounded up: holds, quotas and gear storage.
int capacity_at_level(float lowest, float highest, int level);
float crew_speed_at_level(int level);
float wear_rate_at_level(int level);

/// What a boat takes of a catch.
struct Allowance {
    /// Pounds; below 0 when a limit was already exceeded.
    int taken = 0;
    bool over_quota = false, over_storage = false;
};
/// Cuts a catch to what the quota leaves, then to what the hold leaves.
Allowance allow_catch(int pounds, int quota_left, int storage_left);

/// `share` is the part of the bill that the owner pays.
int refuel_cost(float missing_metres, float cost_per_km, float share);
int hull_repair_cost(float hull_health, int boat_price, float share);
/// What a service costs in gold when the cash is short.
int service_cost_in_gold(int cash_price);
/// What the yard pays for a boat of that sale value.
int boat_resale_price(float sale_value);

/// Degrees from a direction to the heading, -180..180; negative when the direction lies to starboard.
float bearing_error(Vec3 direction, Vec3 heading);
/// Proportional within a right angle of the course, hard over beyond.
float auto_pilot_rudder(float error);

}  // namespace brinehold
