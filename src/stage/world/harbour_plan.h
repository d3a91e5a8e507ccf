#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/fwd.h"
#include "stage/models/shore/structures.h"

namespace brinehold {

/// Every harbour faces south. In its own space the berths lie side by side along z about the origin, with their bows to
/// the sea at +x and the quay astern. Metres.
namespace harbour_layout {
inline constexpr float berth_pitch = 22;
/// The face of the quay, clear of the stern of the longest ship, and the height of its paving.
inline constexpr float quay_x = -34, quay_height = 1.8f;
/// The quay's length to either side of the origin, and how far inland it is paved.
inline constexpr float quay_reach = 120, quay_depth = 62;
/// A berth's pier runs along its east side, from the quay to just beyond amidships.
inline constexpr float pier_z = 7, pier_width = 2.6f, pier_height = 1, pier_end_x = 6;

inline float berth_z(int index, int count) { return (float(index) - float(count - 1) / 2) * berth_pitch; }
}  // namespace harbour_layout

BOOST_DEFINE_ENUM_CLASS(HarbourKind, marina, port, derrick, trawler)

struct BerthPlan {
    /// What its pier costs to build. One that costs nothing is there from the start.
    int cash = 0, gold = 0;
};
BOOST_DESCRIBE_STRUCT(BerthPlan, (), (cash, gold))

/// A round badge.
struct LogoPlan {
    Color field, ink;
    /// An SVG path on a square of 48 units, drawn as a line.
    std::string emblem;
};
BOOST_DESCRIBE_STRUCT(LogoPlan, (), (field, ink, emblem))

/// What gives a marina or a port its own character.
struct TownPlan {
    /// Each house takes one of each. The accent is for doors, awnings and the harbour's own ironwork.
    std::vector<Color> walls, roofs;
    Color accent, stone;
    /// The grass of the country around it.
    Color turf;
    /// How many metres the hill behind it rises.
    float hill = 0;
    int houses = 0, trees = 0;
    /// The share of the trees that are pines.
    float pines = 0;
};
BOOST_DESCRIBE_STRUCT(TownPlan, (), (walls, roofs, accent, stone, turf, hill, houses, trees, pines))

/// A file of `content/harbours`. Its name is the harbour's id in saves and in the species' `marina_ids`.
struct HarbourPlan {
    std::string id;
    /// Its place in the lists. The first marina is the player's home. Only it and the trawlers are open at the start.
    int order = 0;
    HarbourKind kind = HarbourKind::marina;
    /// On the chart. The shore is bent to meet one that has a town.
    Vec2 at{0};
    std::string title, location, description, perk;
    /// Names of flags; the state's may be empty.
    std::string country, state;
    bool repair_bonus = false;
    /// Opened by a tap on the yard's notice of its repair bonus.
    std::optional<std::string> promo_link;
    /// A port's own price in cash, in place of the usual one in gold.
    std::optional<int> price;
    LogoPlan logo;
    std::vector<BerthPlan> berths;
    /// Where a chest may turn up, relative to the harbour.
    std::vector<Vec2> chest_points;
    /// None for a place that stands in the open sea.
    std::optional<TownPlan> town;
    /// Relative to the harbour. The houses make room for them.
    std::vector<Structure> structures;

    bool ashore() const { return town.has_value(); }
};
BOOST_DESCRIBE_STRUCT(HarbourPlan, (),
                      (order, kind, at, title, location, description, perk, country, state, repair_bonus, promo_link,
                       price, logo, berths, chest_points, town, structures))

/// In their order.
std::vector<HarbourPlan> read_harbours(const Content& content);

/// A point of the chart, at a height above the sea.
inline Vec3 on_chart(Vec2 place, float height = 0) { return {place.x, height, place.y}; }

}  // namespace brinehold
