#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class marina;
class sensor_dock;

enum class boat_point_state { locked, empty, docked, auto_soak, auto_soak_finished };

/// A berth. A docked boat takes its object's position and rotation.
class boat_point : public Component {
public:
    Ref<brinehold::marina> marina;
    /// Its position among the marina's berths; at -1 it is left as it was built.
    int index = 0;
    Ref<brinehold::boat> boat;
    brinehold::boat_point_state boat_point_state = brinehold::boat_point_state::locked;
    Ref<brinehold::sensor_dock> sensor_dock;
    /// Shown once the berth is built.
    Ref<Object> pier;
    /// Not yet built.
    bool locked = false;
    int cost_cash = 0, cost_gold = 0;

    // Which way the berth screen's arrows step; see `dock_navigation`.
    bool invert_index_increment = false;
    /// Whether the camera sees the pier from the front while its heading lies between the two angles.
    bool side_switch_front_facing = false;
    float side_switch_min_angle = 0, side_switch_max_angle = 0;

    void on_create() override;

    void load_boat(brinehold::boat& docked);
    void load_metadata();
    void reposition_boat();
    /// Docks the current boat here and opens the berth screen.
    void dock();
    /// Shows the berth's state as an icon.
    void load_state(Image& image) const;
    bool is_free() const { return !locked && !boat; }
};

}  // namespace brinehold
