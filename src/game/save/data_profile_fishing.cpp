#include "game/save/data_profile_fishing.h"

#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_profile.h"

namespace brinehold {

DATA_gear_fishing::DATA_gear_fishing(const fishing_gear_data& item)
    : EMPTY(item.isEmpty),
      ID(item.id),
      ID_METADATA(item.metadata_id),
      INDEX_TIER(item.tier_index),
      HEALTH(item.health) {}

bool DATA_gear_fishing::in_catalogue() const {
    const metadata_fishing_gear* record = FishingManager::instance->get_gear(ID_METADATA);
    return record && record->has_tier(INDEX_TIER);
}

DATA_profile_fishing::DATA_profile_fishing(const fishing_profile& profile)
    : LOCKED(profile.locked),
      DOWNRIGGER(profile.downrigger_enabled),
      GEAR_reel(*profile.data_reel),
      GEAR_rod(*profile.data_rod),
      GEAR_lure(*profile.data_lure),
      GEAR_line(*profile.data_line),
      GEAR_flasher(*profile.data_flasher) {}

void DATA_profile_fishing::LOAD(fishing_profile& profile) const {
    const auto load_slot = [](const DATA_gear_fishing& saved, fishing_gear_data& slot) {
        slot.LOAD(saved.in_catalogue() ? saved : DATA_gear_fishing());
    };
    profile.locked = LOCKED;
    profile.downrigger_enabled = DOWNRIGGER;
    load_slot(GEAR_reel, *profile.data_reel);
    load_slot(GEAR_rod, *profile.data_rod);
    load_slot(GEAR_lure, *profile.data_lure);
    load_slot(GEAR_line, *profile.data_line);
    load_slot(GEAR_flasher, *profile.data_flasher);
}

}  // namespace brinehold
