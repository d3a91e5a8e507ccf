/*
 * Hands the row's own fish data to the info stripe's open_dump_fish.
 */
#include "game/ui/tile_fish_entry.h"

#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void tile_fish_entry::dump_fish() { ui_hud::instance->info_stripe->open_dump_fish(data); }

}  // namespace brinehold
