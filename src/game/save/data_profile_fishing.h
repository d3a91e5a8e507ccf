#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace brinehold {

class fishing_gear_data;
class fishing_profile;

/// A saved item of tackle.
struct DATA_gear_fishing {
    bool EMPTY = true;
    std::string ID;           ///< The item key: asset name, "_", tier.
    std::string ID_METADATA;  ///< The asset name.
    int INDEX_TIER = 0;
    float HEALTH = 0;

    DATA_gear_fishing() = default;
    explicit DATA_gear_fishing(const fishing_gear_data& item);
};
BOOST_DESCRIBE_STRUCT(DATA_gear_fishing, (), (EMPTY, ID, ID_METADATA, INDEX_TIER, HEALTH))

/// A saved fishing spot or loadout.
struct DATA_profile_fishing {
    bool LOCKED = false;
    bool DOWNRIGGER = false;
    DATA_gear_fishing GEAR_reel, GEAR_rod, GEAR_lure, GEAR_line, GEAR_flasher;

    DATA_profile_fishing() = default;
    explicit DATA_profile_fishing(const fishing_profile& profile);
    void LOAD(fishing_profile& profile) const;
};
BOOST_DESCRIBE_STRUCT(DATA_profile_fishing, (),
                      (LOCKED, DOWNRIGGER, GEAR_reel, GEAR_rod, GEAR_lure, GEAR_line, GEAR_flasher))

}  // namespace brinehold
