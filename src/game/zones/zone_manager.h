#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

struct metadata;
class fishing_profile;
class pin;
class zone;

/// The ocean's fish: every zone by species, the clocks that move their hotspots, and everything that takes from them.
class ZoneManager : public Component {
public:
    static inline Ref<ZoneManager> instance;

    /// Has one child for each species, named by its id, with that species' zones below it.
    Ref<Object> zones;
    /// Saved stock is addressed by position in this table and in its lists.
    OrderedMap<Refs<zone>> fish_zones;
    /// The layer of the zones' colliders.
    std::uint32_t mask = 0;

    void on_create() override { instance = this; }

    /// Builds the registry. Throws for a group whose name is not a species id or is used twice.
    void load_metadata();
    void start_timers();
    /// Moves the hotspots of one movement class and winds up its clock again.
    void scramble_hotspot(fish_movement movement);

    void show_visibility(const std::string& id);
    void hide_visibility(const std::string& id);
    void toggle_hide_all();

    void reset_counters(int restore_count);
    void restock_population();
    void surge_population(const metadata& data);
    void deplete_population();

    // Passive gear. Each payout wears the gear, fills the pin from the zones below and restarts its soak.
    void payout(pin& gear);
    /// One interval of towing.
    void calculate_rig_payout(pin& gear);
    /// One soak of a trap, or of a line that was checked and left in the water.
    void calculate_trap_payout(pin& gear);
    /// One laying of the line between `main_end` and its child, paying `fraction` of the gear's yield.
    void calculate_longline_payout(pin& main_end, float fraction);

    /// Whether a fish bites at this spot now. If so it has been generated into the spot's fish record.
    bool grab_fish(Vec3 position, fishing_profile& profile);
    /// Fills the helm's sonar read-out with what is under the current boat.
    void ping_sonar();

    /// The zones straight below a point.
    std::vector<zone*> probe(Vec3 position) const;

private:
    Routine hotspot_routine(fish_movement movement);
    template <class Visit>
    void for_each_zone(Visit visit);

    /// Scratch for the towed gear, which pays every few seconds.
    std::vector<zone*> temp_list_zone;
};

}  // namespace brinehold
