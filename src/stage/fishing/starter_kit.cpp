/*
 * Fills a fishing spot's slots with copies of the catalogue records named in the setup's starter
 * kit.
 */
#include "stage/fishing/starter_kit.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/storage/content.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_profile.h"
#include "stage/fishing/fishing_setup.h"

namespace brinehold {

void fit_starter_kit(fishing_profile& spot) {
    const std::vector<std::string> kit = current_platform().content->read<FishingSetup>(FishingSetup::file).starter_kit;
    // Names that the catalogue lacks are passed over. If two records share a type, the later one
    // takes the slot.
    for (const auto& [name, record] : resources().load_all<metadata_fishing_gear>("metadata_fishing_gear"))
        if (std::ranges::count(kit, name) > 0)
            *spot.slot_for(record->type) = std::make_shared<fishing_gear_data>(*record);
}

}  // namespace brinehold
