#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "game/fishing/aquarium_data.h"
#include "game/save/data_metric.h"
#include "game/save/data_profile_fishing.h"

namespace brinehold {

class marina;
struct contract;
struct order;

struct DATA_contract_order {
    std::string ID;            ///< Of the species.
    int QUANTITY = 0;          ///< Pounds ordered.
    int QUANTITY_CURRENT = 0;  ///< Pounds delivered.

    DATA_contract_order() = default;
    explicit DATA_contract_order(const order& wanted);
};
BOOST_DESCRIBE_STRUCT(DATA_contract_order, (), (ID, QUANTITY, QUANTITY_CURRENT))

/// One of the three contract slots.
struct DATA_contract {
    std::vector<DATA_contract_order> ref_ORDER;
    bool ACTIVE = false;
    std::string ID_marina;
    int EXP = 0;
    int CASH = 0;

    DATA_contract() = default;
    explicit DATA_contract(const contract& slot);
    /// Leaves the slot as it is unless this contract is active and still has something to deliver.
    void LOAD(std::shared_ptr<contract>& slot) const;
};
BOOST_DESCRIBE_STRUCT(DATA_contract, (), (ref_ORDER, ACTIVE, ID_marina, EXP, CASH))

struct DATA_waypoint {
    bool is_enabled = false;
    Vec3 location{0};  ///< Local to `GameManager.pins`.

    DATA_waypoint() = default;
    /// From that slot of the map.
    explicit DATA_waypoint(int index);
};
BOOST_DESCRIBE_STRUCT(DATA_waypoint, (), (is_enabled, location))

/// The stock of one zone.
struct DATA_fish_population {
    int INDEX_area = 0;  ///< The position of its species in `ZoneManager.fish_zones`.
    int INDEX_zone = 0;  ///< Its position among that species' zones.
    int COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(DATA_fish_population, (), (INDEX_area, INDEX_zone, COUNT))

struct DATA_marina {
    std::string ID;
    std::vector<DATA_metric> PRICE;  ///< By species.
    bool LOCKED = false;
    std::vector<bool> BP_LOCK;  ///< One for each berth.

    DATA_marina() = default;
    explicit DATA_marina(const marina& place);
    void LOAD() const;
};
BOOST_DESCRIBE_STRUCT(DATA_marina, (), (ID, PRICE, LOCKED, BP_LOCK))

/// The player's world, apart from the boats, as `core.dat` holds it.
struct BRINEHOLD_PLAYER_DATA {
    std::vector<DATA_contract> ref_CONTRACT;
    std::vector<DATA_waypoint> ref_WAYPOINT;
    std::vector<DATA_fish_population> ref_POPULATION;
    std::vector<DATA_marina> ref_MARINA;
    std::vector<bool> ref_FLAG;  ///< Unlocked, for each of `ui_hud.flags`.
    std::vector<DATA_metric> ref_METRIC;
    std::vector<DATA_metric> ref_ACHIEVEMENT;
    std::vector<DATA_metric> ref_DISCOVERY;
    std::vector<DATA_gear_fishing> ref_GEAR_FISHING;
    std::vector<DATA_metric> ref_BAIT;
    std::vector<aquarium_data> ref_AQUARIUM;
    std::vector<DATA_profile_fishing> ref_PROFILE_FISHING;  ///< The four loadouts.

    /// Refills it from the running game.
    void SAVE();
    /// Applies it to the running game, skipping each entry whose id or index that game does not have.
    void LOAD() const;
    BRINEHOLD_PLAYER_DATA EXPORT() const { return *this; }
    DATA_marina* find_marina(const std::string& id);

private:
    void save_world();
    void save_career();
    void save_tackle();
    void load_world() const;
    void load_career() const;
    void load_tackle() const;
};
BOOST_DESCRIBE_STRUCT(BRINEHOLD_PLAYER_DATA, (),
                      (ref_CONTRACT, ref_WAYPOINT, ref_POPULATION, ref_MARINA, ref_FLAG, ref_METRIC, ref_ACHIEVEMENT,
                       ref_DISCOVERY, ref_GEAR_FISHING, ref_BAIT, ref_AQUARIUM, ref_PROFILE_FISHING))

}  // namespace brinehold
