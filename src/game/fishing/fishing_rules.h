#pragma once

#include <span>

#include "engine/base/maths.h"
#include "game/core/catalogue_types.h"

// The arithmetic of rod fishing that needs no scene. Weights and tensions are pounds.
namespace brinehold {

/// The rod's two tilts stay within this of 0.
inline constexpr float tilt_limit = 0.4f;

/// How much the rod's pose multiplies a pull: 0 pointing down the line, 1 at rest, 3 drawn back and to one side.
float rod_deflection(float forward_tilt, float side_tilt);

/// What is pulling on the line in one frame.
struct LineLoad {
    bool fish_on = false;
    float fish_weight = 0;
    bool reeling = false;
    /// The reel slider, 0..1.
    float reel_speed = 0;
    float drag = 0;
    float deflection = 1;
    /// No line is left on the spool, so the fish pulls against the knot.
    bool spooled = false;
    float line_strength = 0;
};
struct Tensions {
    float reel = 0, rod = 0, line = 0;
};
Tensions tensions_under(const LineLoad& load);

/// The health that a part loses in `seconds` at `ratio` times its break tension.
float overload_wear(float ratio, float seconds);
/// The health that a part loses each time a fish strikes.
float strike_wear(fishing_gear_type kind);
/// The fish bucks that a used part fetches.
int tackle_resale_price(int price, float health, float max_health);

/// How far below the surface a lure of that depth may sink, in metres.
float fishing_depth(depth_profile depth);

/// The share of a turn, clockwise from straight up, at which a finger is on a dial.
float dial_fill(Vec2 from_centre);
/// The first detent that is not below `fill`; `fill` itself if there is none.
float snap_to_detent(float fill, std::span<const float> detents);

/// How much of its tip's displacement a clamped beam has at `radius` from the clamp.
float cantilever_share(float radius, float length);

}  // namespace brinehold
