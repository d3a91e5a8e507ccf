/*
 * Pure functions for the strain, wear, resale value and dials of rod fishing; they keep no state,
 * so a result depends on the arguments alone.
 */
#include "game/fishing/fishing_rules.h"

#include <algorithm>
#include <cmath>

namespace brinehold {
namespace {

/// Reeling at full speed adds this share of the fish's weight to its pull.
constexpr float reeling_strain = 0.618f;
constexpr float overload_seconds_per_health = 10;
constexpr float resale_share = 0.66f;
/// However worn, a part sells as if this much of it were left.
constexpr float scrap_share = 0.1f;

}  // namespace

float rod_deflection(float forward_tilt, float side_tilt) {
    // At rest this is 0 + 1 = 1. Both tilts at 0.4 give 1 + 2 = 3, and a side tilt of -0.4 alone
    // gives 0.
    return std::abs(forward_tilt / tilt_limit) + std::abs((side_tilt + tilt_limit) / tilt_limit);
}

Tensions tensions_under(const LineLoad& load) {
    if (!load.fish_on) return {load.reel_speed, load.reel_speed * load.deflection, load.reel_speed};

    // A 20 pound fish reeled at 0.5 pulls 20 + 0.618 * 20 * 0.5 = 26.18; with the reel idle and a
    // drag of 8 it pulls 8.
    float pull = load.reeling ? load.fish_weight + reeling_strain * load.fish_weight * load.reel_speed
                              : std::min(load.fish_weight, load.drag);
    if (load.spooled) pull = std::max(pull, load.line_strength);
    const float on_rod = pull * load.deflection;
    return {pull, on_rod, std::max(pull, on_rod)};
}

// The ratio is only a threshold: 1.5 and 3 both cost 0.1 health a second.
float overload_wear(float ratio, float seconds) { return ratio > 1 ? seconds / overload_seconds_per_health : 0; }

float strike_wear(fishing_gear_type kind) {
    switch (kind) {
        case fishing_gear_type::reel: return 0.0025f;
        case fishing_gear_type::rod:
        case fishing_gear_type::lure: return 0.005f;
        default: return 0.01f;
    }
}

int tackle_resale_price(int price, float health, float max_health) {
    const float as_new = float(price) * resale_share;
    // A part priced 1000 is worth 660 as new, so 330 at half health and never below 66.
    return int(std::max(std::floor(as_new * scrap_share), std::floor(as_new * health / max_health)));
}

float fishing_depth(depth_profile depth) {
    switch (depth) {
        case depth_profile::mid: return 6;
        case depth_profile::bottom: return 12;
        default: return 0;
    }
}

float dial_fill(Vec2 from_centre) {
    // With x passed first, 0 is straight up and angles grow clockwise: a finger to the right gives
    // 0.25, one to the left -90, hence 0.75.
    const float angle = degrees(std::atan2(from_centre.x, from_centre.y));
    return (angle < 0 ? angle + 360 : angle) / 360;
}

float snap_to_detent(float fill, std::span<const float> detents) {
    // Detents must ascend: with 0.25, 0.5 and 1, a fill of 0.3 becomes 0.5.
    const auto detent = std::find_if(detents.begin(), detents.end(), [&](float level) { return level >= fill; });
    return detent == detents.end() ? fill : *detent;
}

float cantilever_share(float radius, float length) {
    // Gives 1 at the tip and 0.3125 halfway along. The length must not be 0.
    return radius * radius * (3 * length - radius) / (2 * length * length * length);
}

}  // namespace brinehold
