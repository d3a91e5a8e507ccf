#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

// What a kind of fish looks like, as `content/looks/fish` describes it.
//
// Lengths are hundredths of the body, from the snout (x = 0, y = 0) to the root of the tail (x = 100), with y up.
// A "level" is a height on the flank wherever it is measured: -1 is the belly and 1 the ridge of the back.
namespace brinehold {

class Content;

BOOST_DEFINE_ENUM_CLASS(FinShape, soft, round, ribbon, spiny, sickle, pointed, sail, finlets, plumes)
BOOST_DEFINE_ENUM_CLASS(TailShape, forked, crescent, square, round)
BOOST_DEFINE_ENUM_CLASS(Pattern, band, blotch, stripes, bars, waves, spots, mottle)

/// A fin that stands on the back or hangs from the belly.
struct RidgeFin {
    FinShape shape{};
    /// From one x to another.
    Vec2 along{0};
    float height = 0;
    std::optional<Color> color;
};
BOOST_DESCRIBE_STRUCT(RidgeFin, (), (shape, along, height, color))

/// A fin on each flank.
struct PairedFin {
    FinShape shape{};
    /// Its x and its level.
    Vec2 at{0};
    float length = 0;
    /// Degrees below straight aft.
    float droop = 0;
    std::optional<Color> color;
};
BOOST_DESCRIBE_STRUCT(PairedFin, (), (shape, at, length, droop, color))

struct Tail {
    TailShape shape{};
    /// `height` is that of the upper lobe.
    float length = 0, height = 0;
    /// The lower lobe's size as a share of the upper's.
    std::optional<float> lower_lobe;
    std::optional<Color> color;
};
BOOST_DESCRIBE_STRUCT(Tail, (), (shape, length, height, lower_lobe, color))

struct Mouth {
    /// Where the jaws meet, and where they part if that is not the tip of the snout.
    Vec2 corner{0};
    std::optional<Vec2> front;
    /// How far apart the jaws are at the front.
    float gape = 0;
    /// The length of a tooth.
    std::optional<float> teeth;
};
BOOST_DESCRIBE_STRUCT(Mouth, (), (corner, front, gape, teeth))

struct Eye {
    /// Its x and its level.
    Vec2 at{0};
    float radius = 0;
    Color iris;
};
BOOST_DESCRIBE_STRUCT(Eye, (), (at, radius, iris))

/// Countershading.
struct Coat {
    Color back, flank, belly;
    /// The level at which the back gives way to the flank, and over how many levels each way.
    float border = 0, blur = 0;
    /// The size of a scale; 0 for smooth skin.
    float scales = 0;
};
BOOST_DESCRIBE_STRUCT(Coat, (), (back, flank, belly, border, blur, scales))

/// Paint over a patch of the flank, as strong as its colour's alpha.
struct Marking {
    Pattern pattern{};
    Color color;
    Vec2 along{0}, levels{0};
    /// From one stripe, bar or spot to the next, and the share of that which is painted.
    std::optional<float> spacing, weight;
    /// Stripes climb towards the tail, and bars lean towards it, by this slope.
    std::optional<float> slant;
};
BOOST_DESCRIBE_STRUCT(Marking, (), (pattern, color, along, levels, spacing, weight, slant))

/// The body's section at some x.
struct Girth {
    float top = 0, bottom = 0, half_width = 0;

    float middle() const { return (top + bottom) / 2; }
    float half_depth() const { return (top - bottom) / 2; }
    float y_at(float level) const { return middle() + half_depth() * level; }
};

struct FishLook {
    static constexpr float body_length = 100;
    /// Measured at x = 4, 13, 26, 41, 58, 78 and 100.
    using Profile = std::array<float, 7>;

    /// The y of the back, and how far the belly hangs below y = 0.
    Profile back{}, belly{};
    /// The body's width as a share of its depth.
    float width = 0;
    /// The x at which the head ends.
    float gills = 0;
    Mouth mouth;
    Eye eye;
    std::vector<RidgeFin> dorsal_fins, anal_fins;
    std::vector<PairedFin> paired_fins;
    Tail tail;
    Coat coat;
    Color fin_color;
    std::optional<Color> lateral_line;
    std::vector<Marking> markings;

    /// The lengths of a bill, a chin's barbel and an angler's lure, and half the span of a hammer.
    std::optional<float> bill, barbel, lure, hammer;
    /// A shark has gill slits and fleshy fins; a flatfish lies on its blind side.
    std::optional<bool> shark, flatfish;
    /// It is best seen from so many degrees above its flank.
    std::optional<float> seen_from_above;

    Girth girth(float x) const;
    /// The point of the skin on the right flank, in the model's axes: the fish faces +z.
    Vec3 skin_point(float x, float level) const;
    /// From the tip of the bill to the tip of the tail.
    float whole_length() const { return bill.value_or(0) + body_length + tail.length; }
};
BOOST_DESCRIBE_STRUCT(FishLook, (),
                      (back, belly, width, gills, mouth, eye, dorsal_fins, anal_fins, paired_fins, tail, coat,
                       fin_color, lateral_line, markings, bill, barbel, lure, hammer, shark, flatfish, seen_from_above))

FishLook read_fish_look(const Content& content, const std::string& species_id);

/// The x that lies a share of the way through the profile's measurements, which crowd towards the head.
float station_x(float share);
/// A smooth curve through evenly spaced values, at 0..1.
float sample_curve(const std::vector<float>& values, float at);

}  // namespace brinehold
