#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/maths.h"
#include "engine/scene/ref.h"
#include "game/save/data_metric.h"
#include "game/save/data_profile_fishing.h"

namespace brinehold {

class boat;
struct material_group;
class pin;
struct gear_data;

/// A boat's slot, which fills the first two fields, or a piece of gear, which fills the last three.
struct DATA_gear {
    bool UNLOCKED = false;
    bool EQUIPPED = false;
    std::string ID;  ///< The asset name.
    float HEALTH = 0;
    int INDEX = 0;  ///< The tier.

    DATA_gear() = default;
    DATA_gear(bool unlocked, bool equipped) : UNLOCKED(unlocked), EQUIPPED(equipped) {}
    explicit DATA_gear(const gear_data& gear);
    void LOAD_UNLOCK(gear_data& slot) const;
};
BOOST_DESCRIBE_STRUCT(DATA_gear, (), (UNLOCKED, EQUIPPED, ID, HEALTH, INDEX))

/// A saved paint group.
struct DATA_material_group {
    std::string ID;
    int INDEX = 0;
    Color COLOR;
    Vec2 SCALE{0};
    int DECAL_INDEX_A = 0;
    Color DECAL_COLOR_A;
    Vec2 DECAL_SCALE_A{0}, DECAL_OFFSET_A{0};
    int DECAL_INDEX_B = 0;
    Color DECAL_COLOR_B;
    Vec2 DECAL_SCALE_B{0}, DECAL_OFFSET_B{0};
    bool MATERIALS_UNLOCKED = true;
    bool DECAL_LAYER_A_UNLOCKED = true;
    bool DECAL_LAYER_B_UNLOCKED = true;

    DATA_material_group() = default;
    explicit DATA_material_group(const material_group& group);
    void LOAD(material_group& group) const;
};
BOOST_DESCRIBE_STRUCT(DATA_material_group, (),
                      (ID, INDEX, COLOR, SCALE, DECAL_INDEX_A, DECAL_COLOR_A, DECAL_SCALE_A, DECAL_OFFSET_A,
                       DECAL_INDEX_B, DECAL_COLOR_B, DECAL_SCALE_B, DECAL_OFFSET_B, MATERIALS_UNLOCKED,
                       DECAL_LAYER_A_UNLOCKED, DECAL_LAYER_B_UNLOCKED))

/// Saved gear in the water. Positions are local to `GameManager.pins`.
struct DATA_pin {
    DATA_gear GEAR_DATA;
    Vec3 POSITION{0};
    DateTime DROPTIME;
    bool HAS_CHILD = false;  ///< It is a line, with a second end.
    Vec3 POSITION_CHILD{0};
    int MAX_PAYOUT = 0;
    int MAX_INTERVAL_PAYOUT = 0;
    bool SUPER_SOAKED = false;
    std::vector<DATA_metric> FISH;

    DATA_pin() = default;
    explicit DATA_pin(const pin& deployed);
    void LOAD(boat& owner) const;
};
BOOST_DESCRIBE_STRUCT(DATA_pin, (),
                      (GEAR_DATA, POSITION, DROPTIME, HAS_CHILD, POSITION_CHILD, MAX_PAYOUT, MAX_INTERVAL_PAYOUT,
                       SUPER_SOAKED, FISH))

/// All that makes an owned boat differ from its template. Slots, paint groups and fishing spots go by position.
struct DATA_boat {
    std::string ID;  ///< Of the template.
    int SALE_INDEX = 0;
    float CURRENT_FUEL_CAPACITY = 0;
    float CURRENT_HULL_HEALTH = 0;
    int CURRENT_FISH_VALUE = 0;
    int CURRENT_FISH_QUOTA = 0, CURRENT_SHELLFISH_QUOTA = 0, CURRENT_CRUSTACEAN_QUOTA = 0;
    std::string BOAT_NAME;
    Color BOAT_NAME_COLOR;
    int BOAT_NAME_FONT_INDEX = 0;
    std::string MATERIAL_FLAG_NAME;
    bool DEPLOYED = false, OUT_OF_FUEL = false, TOTALED = false, FLAG_REPAIR_BONUS = false, STORED = false;
    int TOTAL_LEVEL = 0, CREW_LEVEL = 0, HULL_LEVEL = 0;
    int QUOTA_FISH_LEVEL = 0, QUOTA_CRUSTACEAN_LEVEL = 0, QUOTA_SHELLFISH_LEVEL = 0;
    int FUEL_STORAGE_LEVEL = 0, FISH_STORAGE_LEVEL = 0, GEAR_STORAGE_LEVEL = 0;
    float BREAKDOWN_DISTANCE = 0;
    int PARENT_SALE_INDEX = 0;  ///< Of the boat whose davit carries this one.
    bool NAME_CHANGE_ENABLED = false, COLOR_CHANGE_ENABLED = false;
    Vec3 LOCATION_POSITION{0};  ///< At sea: local to `GameManager.boat`.
    std::string LOCATION_ID;    ///< In a berth: the marina and the berth's index.
    int LOCATION_INDEX = 0;
    std::vector<DATA_gear> GEAR_TRAP, GEAR_RIGS, GEAR_ENGINE, GEAR_EXTRA;
    std::vector<DATA_material_group> MATERIAL;
    std::vector<DATA_metric> FISH;  ///< The hold.
    std::vector<DATA_pin> PIN;
    std::vector<DATA_profile_fishing> PROFILE;
    std::vector<DATA_gear> GEAR;  ///< Carried on board.

    void SAVE(const boat& owned);
    /// Makes the owned boat, parked. None if the catalogue no longer has its template.
    Ref<boat> LOAD() const;
    /// Gives the boat back this record's flag and paint.
    void REVERT_VISUAL_STATE(boat& owned) const;
};
BOOST_DESCRIBE_STRUCT(DATA_boat, (),
                      (ID, SALE_INDEX, CURRENT_FUEL_CAPACITY, CURRENT_HULL_HEALTH, CURRENT_FISH_VALUE,
                       CURRENT_FISH_QUOTA, CURRENT_SHELLFISH_QUOTA, CURRENT_CRUSTACEAN_QUOTA, BOAT_NAME,
                       BOAT_NAME_COLOR, BOAT_NAME_FONT_INDEX, MATERIAL_FLAG_NAME, DEPLOYED, OUT_OF_FUEL, TOTALED,
                       FLAG_REPAIR_BONUS, STORED, TOTAL_LEVEL, CREW_LEVEL, HULL_LEVEL, QUOTA_FISH_LEVEL,
                       QUOTA_CRUSTACEAN_LEVEL, QUOTA_SHELLFISH_LEVEL, FUEL_STORAGE_LEVEL, FISH_STORAGE_LEVEL,
                       GEAR_STORAGE_LEVEL, BREAKDOWN_DISTANCE, PARENT_SALE_INDEX, NAME_CHANGE_ENABLED,
                       COLOR_CHANGE_ENABLED, LOCATION_POSITION, LOCATION_ID, LOCATION_INDEX, GEAR_TRAP, GEAR_RIGS,
                       GEAR_ENGINE, GEAR_EXTRA, MATERIAL, FISH, PIN, PROFILE, GEAR))

}  // namespace brinehold
