/*
 * Turns tackle and fishing profiles into plain records for saving, and LOAD writes a record back
 * into a profile that already exists.
 */
#include "game/save/data_profile_fishing.h"

#include "game/fishing/fishing_profile.h"

namespace brinehold {

DATA_gear_fishing::DATA_gear_fishing(const fishing_gear_data& item)
    : EMPTY(item.isEmpty),
      ID(item.id),
      ID_METADATA(item.metadata_id),
      INDEX_TIER(item.tier_index),
      HEALTH(item.health) {}

DATA_profile_fishing::DATA_profile_fishing(const fishing_profile& profile)
    : LOCKED(profile.locked),
      DOWNRIGGER(profile.downrigger_enabled),
      GEAR_reel(*profile.data_reel),
      GEAR_rod(*profile.data_rod),
      GEAR_lure(*profile.data_lure),
      GEAR_line(*profile.data_line),
      GEAR_flasher(*profile.data_flasher) {}

// Refills the profile's five items in place instead of replacing them. As with the constructor
// above, which reads through the same pointers, all five must already be set.
void DATA_profile_fishing::LOAD(fishing_profile& profile) const {
    profile.locked = LOCKED;
    profile.downrigger_enabled = DOWNRIGGER;
    profile.data_reel->LOAD(GEAR_reel);
    profile.data_rod->LOAD(GEAR_rod);
    profile.data_lure->LOAD(GEAR_lure);
    profile.data_line->LOAD(GEAR_line);
    profile.data_flasher->LOAD(GEAR_flasher);
}

}  // namespace brinehold
