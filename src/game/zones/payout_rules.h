#pragma once

#include "game/core/catalogue_types.h"

// The arithmetic of passive gear. Amounts are whole pounds; `proximity` is a zone's hotspot proximity, 0..1, and
// `rate` its species' payout conversion rate.
namespace brinehold {

/// Metres between the points at which a line fishes.
inline constexpr float line_sample_spacing = 25;

constexpr bool is_towed(gear_type type) { return type == gear_type::net || type == gear_type::dredge; }

/// What towed gear asks of one zone for one interval, given that zone's share of the interval's yield.
int towed_request(float share, float proximity, float rate);
/// What a trap asks of one zone for one soak.
int trap_request(int max_payout, float proximity, float rate);
/// The part of a line's yield that each of its samples stands for.
int line_sample_yield(int line_length, int max_yield, float fraction);
/// What one sample of a line asks of one zone. Poor bait never takes it below the minimum.
int line_request(int sample_yield, float proximity, float rate, float bait_modifier);

/// The soak gauge: three quarters over the soak time, and the rest over the super-soak time that follows. Minutes.
float soak_fill(float soaked, float soak_time, float super_soak_time);
/// How much of its catch a pin pays after `soaked` minutes in the water.
float payout_modifier(float soaked, float soak_time, float super_soak_time);

/// How many of a sonar row's three icons light up.
int sonar_level(float proximity);

}  // namespace brinehold
