/*
 * Fills one row of the species list and passes its controls on to the zone manager, the species
 * card or the surge dialog; load_metadata has to run first, because the other handlers use the
 * pointer it keeps to the caller's data.
 */
#include "game/zones/tile_visibility.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/metadata.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

void tile_visibility::load_metadata(brinehold::metadata& data) {
    metadata = &data;
    title->text = data.name;
    icon->sprite = data.sprite;
}

void tile_visibility::toggle_visibility(bool value) {
    if (value)
        ZoneManager::instance->show_visibility(metadata->id);
    else
        ZoneManager::instance->hide_visibility(metadata->id);
}

void tile_visibility::toggle_fish() { metadata->show_info(); }

void tile_visibility::toggle_surge() {
    const ui_hud& hud = *ui_hud::instance;
    if (hud.map_menu->may_change_stock()) hud.info_stripe->open_surge_dialog(*metadata);
}

}  // namespace brinehold
