#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

struct metadata;
class zone;

/// A dense spot in a zone. Catches rise towards it.
class hotspot : public Component {
public:
    Ref<brinehold::zone> zone;
};

/// A stretch of sea that holds a stock of one species. Its mesh doubles as its chart on the map.
class zone : public Component {
public:
    /// Set by the registry before `load_metadata`.
    brinehold::metadata* metadata = nullptr;
    /// The stock now and when full, in pounds. A surge takes it above full.
    int current_amount = 0, amount_total = 0;
    int hotspot_count = 0;
    /// The reach of each hotspot, in metres.
    float hotspot_size = 0;
    /// Emptied by an extraction, and not full again since.
    bool depleted = false;
    /// Enabled only while the map shows the species.
    Ref<MeshRenderer> mesh_renderer;
    /// In the mesh's own coordinates.
    std::vector<Vec3> vertices;
    Vec3 center{0};
    Refs<hotspot> hot_spots;

    /// Draws the zone's size and full stock, and gives it its hotspots.
    void load_metadata();
    void scramble_hotspots();
    /// Recovers `restore_count` steps of stock, up to full.
    void reset_counters(int restore_count);
    void update_zone_color();
    void reset_population();
    void surge();
    void deplete();
    /// All or nothing: asking for more than there is gives 0 and depletes the zone.
    int extract_fish(int payout);
    /// 0 far from every hotspot, up to 1 on top of one.
    float calculate_hotspot_proximity(Vec3 position) const;

private:
    void create_hotspots();
    void place(hotspot& marker) const;
};

}  // namespace brinehold
