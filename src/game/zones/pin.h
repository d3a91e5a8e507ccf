#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/core/fish_data.h"
#include "game/core/gear_data.h"
#include "game/zones/pin_type.h"

namespace brinehold {

class boat;
class marina;
class pop_up_pin;
class prop;
class waypoint;

/// A marker in the world that the map gives a pop-up. For deployed gear it also holds the catch and the soak clock.
class pin : public Component {
public:
    pin_type type = pin_type::trap;
    /// Of a lighthouse, region or landmark.
    std::string title, description;
    bool discovered = false;
    /// None unless the pin is registered with the map.
    Ref<pop_up_pin> pop_up;
    Ref<brinehold::marina> marina;
    /// The owner of the gear, or the boat that is marked.
    Ref<brinehold::boat> boat;
    Ref<brinehold::waypoint> waypoint;
    /// The two ends of a line share one item.
    GearPtr gear_data;
    /// The float in the water.
    Ref<brinehold::prop> prop;
    /// When the present soak began.
    DateTime drop_time;
    bool super_soaked = false;
    /// Pounds: the most that the gear holds, and what it takes in one interval of towing.
    int max_payout = 0, max_interval_payout = 0;
    /// The catch in pounds as it was before the latest `add_fish`.
    int total = 0;
    OrderedMap<FishPtr> fish_inventory;
    /// The other end of a line, or the point before this one on a route.
    Ref<pin> child;

    /// Takes a pin from the pool and puts it under the world's pin root.
    static pin& spawn(Vec3 position, const char* tag);

    // Each set-up forgets the catch and the child of the pin's last use.
    /// Gear that the current boat deploys.
    void load_metadata(GearPtr data, Ref<brinehold::prop> floater);
    /// Gear from a save, at its first tier. Leaves the boat, the limits, the drop time and the super soak alone.
    void load_metadata(metadata_gear& gear, Ref<brinehold::prop> floater);
    /// Gear placed on the map or, with none, a point of a route.
    void load_auto_soak_metadata(GearPtr data);
    void load_waypoint(brinehold::waypoint& marker);

    /// Adds what still fits under `max_payout`.
    void add_fish(const std::string& id, int amount);
    /// The soak gauge, 0..1.
    float calculate_fill() const;
    /// The share of the catch that a haul brings in now.
    float calculate_payout_modifier() const;
    void super_soak();
    /// Makes the soak an hour older.
    void soak();
    /// Multiplies the catch by the payout modifier.
    void aggregate_auto_soak_total();
    /// Gives the other end of a line this end's catch and soak.
    void update_child();
    /// Returns the pin, its float and its pop-up to their pools.
    void free_resources();

    void on_became_visible() override;
    void on_became_invisible() override;
    void on_disable() override { super_soaked = false; }

private:
    void set_up(pin_type new_type, GearPtr data, Ref<brinehold::prop> floater);
    void take_limits_from_gear();
    float minutes_soaked() const;
};

/// The kind of gear that the pin marks.
inline gear_type type_of(const pin& end) { return end.gear_data->metadata_gear->type; }

}  // namespace brinehold
