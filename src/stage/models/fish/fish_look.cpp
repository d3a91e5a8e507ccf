/*
 * Turns the few measurements in a fish's look into a continuous body. Seven heights of back and
 * belly become smooth curves, the curves give a section at any x, and the section gives points on
 * the skin, which both the mesh and its texture are worked out from.
 */
#include "stage/models/fish/fish_look.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/content.h"

namespace brinehold {
namespace {

constexpr float station_crowding = 1.6f;

/// A Catmull-Rom curve through `value(0)` to `value(last)`, which runs straight on at its ends.
float curve_through(const auto& value, int last, float at) {
    // With `last` = 7, 0.5 falls at place 3.5, halfway from value 3 to value 4. The cap on `i`
    // lets 1 end the last stretch instead of starting one beyond it, and it needs at least two
    // values.
    const float place = clamp01(at) * float(last);
    const int i = std::min(int(place), last - 1);
    const float t = place - float(i), from = value(i), to = value(i + 1), rise = to - from;
    const float leaving = i > 0 ? (to - value(i - 1)) / 2 : rise;
    const float arriving = i + 1 < last ? (value(i + 2) - from) / 2 : rise;
    return from + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

float measure(const FishLook::Profile& profile, float share) {
    return curve_through([&](int i) { return i == 0 ? 0 : profile[std::size_t(i - 1)]; }, int(profile.size()), share);
}

}  // namespace

float station_x(float share) { return FishLook::body_length * std::pow(share, station_crowding); }

float sample_curve(const std::vector<float>& values, float at) {
    return curve_through([&](int i) { return values[std::size_t(i)]; }, int(values.size()) - 1, at);
}

Girth FishLook::girth(float x) const {
    // The inverse of `station_x`: x = 41 gives about 4/7, the fourth measurement after the snout.
    const float share = std::pow(clamp01(x / body_length), 1 / station_crowding);
    Girth section{.top = measure(back, share), .bottom = -measure(belly, share)};
    // Broadest at the head, and thinning to a blade where the tail takes over.
    const float taper = lerp(1.15f, 0.85f, share) * (1 - 0.95f * smooth_step(84, body_length, x));
    section.half_width = section.half_depth() * width * taper;
    return section;
}

Vec3 FishLook::skin_point(float x, float level) const {
    const Girth section = girth(x);
    return {section.half_width * std::sqrt(std::max(0.0f, 1 - level * level)), section.y_at(level), -x};
}

FishLook read_fish_look(const Content& content, const std::string& species_id) {
    return content.read<FishLook>("looks/fish/" + species_id);
}

}  // namespace brinehold
