#pragma once

#include <string>
#include <vector>

#include "stage/world/coast.h"

namespace brinehold {

class Stage;

BOOST_DEFINE_ENUM_CLASS(SightKind, lighthouse, landmark, region)

/// An entry of `sights.json`: something to discover.
struct Sight {
    std::string id;
    SightKind kind = SightKind::landmark;
    std::string title, description;
    Vec2 at{0};
    /// How near a boat must come, in metres.
    float found_within = 0;
    /// Relative to `at`.
    std::vector<Structure> structures;
};
BOOST_DESCRIBE_STRUCT(Sight, (), (id, kind, title, description, at, found_within, structures))

std::vector<Sight> read_sights(const Content& content);

/// The lighthouses, landmarks and regions, with their pins and discovery sensors.
void build_sights(Stage& stage, const std::vector<Sight>& sights, const Coast& coast);

}  // namespace brinehold
