#pragma once

#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "stage/world/harbour_plan.h"

namespace brinehold {

/// A small island, roughly an ellipse.
struct IsletPlan {
    Vec2 at{0}, radii{0};
};
BOOST_DESCRIBE_STRUCT(IsletPlan, (), (at, radii))

/// `coast.json`. The shore is a curve through each outline's points, roughened into coves and points.
struct CoastPlan {
    std::vector<std::vector<Vec2>> outlines;
    std::vector<IsletPlan> islets;
};
BOOST_DESCRIBE_STRUCT(CoastPlan, (), (outlines, islets))

/// The shape of the land. Every place is an (x, z) of the chart, and every length is in metres.
class Coast {
public:
    /// The ground is drawn as flat facets between points this far apart.
    static constexpr float facet_size = 40;
    static constexpr float deepest = -40, highest = 380;

    Coast(const CoastPlan& plan, std::vector<HarbourPlan> harbours);

    /// The waterline of each island, as a ring.
    const std::vector<std::vector<Vec2>>& shores() const { return shores_; }
    Area extent() const { return extent_; }

    bool is_land(Vec2 place) const;
    /// How far from the nearest shore; negative at sea.
    float inland(Vec2 place) const;
    /// Above the sea.
    float height(Vec2 place) const;
    /// The height of the facets, for whatever stands on them.
    float ground(Vec2 place) const;
    /// 0 for open country to 1 for thick woods.
    float woods(Vec2 place) const;
    /// 0 for a beach to 1 for cliffs.
    float ruggedness(Vec2 place) const;
    /// 1 in a harbour town, falling to 0 in the country around it.
    float settled(Vec2 place) const;
    Color ground_color(Vec3 point, Vec3 normal) const;

private:
    /// A short run of shore, so that a search can pass over most of the coast.
    struct Stretch {
        std::vector<Vec2> points;
        Area box;
    };

    void add_shore(const std::vector<Vec2>& outline, float roughness);
    Vec2 bent_to_harbours(Vec2 point) const;
    const HarbourPlan* nearest_town(Vec2 place) const;
    float wild_height(Vec2 place) const;

    std::vector<HarbourPlan> towns_;
    std::vector<std::vector<Vec2>> shores_;
    std::vector<Stretch> stretches_;
    Area extent_;
};
using CoastPtr = std::shared_ptr<const Coast>;

CoastPtr read_coast(const Content& content);

}  // namespace brinehold
