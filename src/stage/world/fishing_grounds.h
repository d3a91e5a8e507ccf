#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/fwd.h"

namespace brinehold {

class Stage;

/// A zone's outline: as wide as long, somewhat flattened, a band that runs east and west along the shore, or a shorter
/// one that fits between two headlands. Hotspots wander all over it, so it should keep off the land.
BOOST_DEFINE_ENUM_CLASS(ZoneShape, round, bank, coastal, bay)

/// The centre of a zone on the chart. Its size is drawn at each start.
struct ZonePlace {
    float x = 0, z = 0;
    ZoneShape shape = ZoneShape::round;
};
BOOST_DESCRIBE_STRUCT(ZonePlace, (), (x, z, shape))

struct ZoneGroup {
    std::string species;
    std::vector<ZonePlace> zones;
};
BOOST_DESCRIBE_STRUCT(ZoneGroup, (), (species, zones))

/// `zones.json`. Saved stock is addressed by position in it, so only ever append.
struct FishingGrounds {
    std::vector<ZoneGroup> groups;
};
BOOST_DESCRIBE_STRUCT(FishingGrounds, (), (groups))

/// Lays out every species' zones, and gives them their colours on the chart.
void build_fishing_grounds(Stage& stage);

/// A hidden ring on the chart, 100 metres in radius at scale 1. Its line is `edge` of the radius wide.
Object& build_range_ring(Object& parent, std::string name, Color color, float edge);

}  // namespace brinehold
