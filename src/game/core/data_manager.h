#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"
#include "game/core/engine_profile.h"

namespace brinehold {

class boat;
class cull_sensor;
class marina;
class prop;
struct metadata;
struct metadata_fishing_gear;
struct metadata_gear;

/// The catalogue, the player's boats, and the groups of scene objects that the screens switch together.
class DataManager : public Component {
public:
    static inline Ref<DataManager> instance;

    // Set in the scene
    Refs<marina> marina_list;  ///< The first is the player's first home.
    Refs<marina> port_list;
    Refs<marina> oil_derrick_list;  ///< Only for their music; one that can be docked at is a port too.
    std::vector<engine_profile> engine_profiles;

    // Filled by `load_metadata`. Records are keyed by asset name and scene things by object name.
    Refs<prop> props;
    OrderedMap<Ref<prop>> prop_dictionary;
    std::vector<metadata*> fish_list;  ///< Every species.
    OrderedMap<metadata*> fish_dictionary;
    std::vector<metadata*> fish, crustaceans, shellfish;
    std::vector<metadata_gear*> gear_list;
    OrderedMap<metadata_gear*> gear_dictionary;
    std::vector<metadata_fishing_gear*> fishing_gear_list;
    OrderedMap<metadata_fishing_gear*> fishing_gear_dictionary;
    Refs<cull_sensor> cull_sensors_list;
    Refs<boat> boat_list;  ///< The templates.
    OrderedMap<Ref<boat>> boat_dictionary;
    Refs<boat> exclusive_boat_list;             ///< The templates that only chests give.
    OrderedMap<Ref<marina>> marina_dictionary;  ///< Marinas and ports.
    OrderedMap<engine_profile*> engine_dictionary;

    // Filled by `load_world_references`
    Refs<Terrain> terrain_list;
    Refs<Object> terrain_objects;  ///< What stands on the terrains.

    // Changed in play
    Refs<boat> boat_list_temp;  ///< The templates that the shop shows.
    Refs<Object> floaters;      ///< Gear floats in the water.
    Refs<boat> owned_boats;

    void on_create() override { instance = this; }

    void load_metadata();
    void load_world_references();
    /// `marina_list` and then `port_list`.
    Refs<marina> marinas_and_ports() const;

    /// The world as it is played, in which the cull sensors show the land near the boat.
    void reset_terrain_objects();
    /// The world as the map needs it: all the land there for its rays, and none of it drawn.
    void turn_on_terrain_colliders();
    void turn_on_boats();
    /// Hides the boats and parks all but the current one, whatever `exclude_current` says.
    void turn_off_boats(bool exclude_current = false);
    void enable_dock_sensors();
    void disable_dock_sensors();
    void enable_davit_sensors();
    void disable_davit_sensors();
    void turn_off_props();

    void check_chest_spawn();

    /// Before and after the world's origin moves.
    void pack_boats();
    void unpack_boats();

    Ref<boat> find_boat(int sale_index) const;
    /// How many boats the player may own.
    int get_boat_limit() const;
    /// Fills `boat_list_temp` with a class of boat, such as "fishing", or with the "new" ones.
    void build_boat_list(const std::string& type);
    /// Hides every boat that was just loaded, and hangs each carried dinghy on its davit.
    void park_owned_boats();

    /// Takes up the files that a cloud backup has put in the data folder, in place of the running game's state.
    void MOBILE_flush_save(DateTime timestamp);

private:
    void load_props();
    void load_records();
    void load_boat_templates();
};

}  // namespace brinehold
