/*
 * Passes cues on to the audio, the map menu and the fishing rig, keeping no state but the optional
 * object.
 */
#include "game/ui/ui_util.h"

#include "engine/scene/object.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/shorthand.h"
#include "game/zones/map_menu.h"

namespace brinehold {

using namespace shorthand;

void ui_util::turn_on_go() {
    if (go) go->show();
}

void ui_util::turn_off_go() {
    if (go) go->hide();
}

void ui_util::play(const std::string& name) { audio().Play(name); }

// The map menu ignores this unless a soak is running, so a repeated event settles nothing twice.
void ui_util::show_payout() { hud().map_menu->show_payout(); }

void ui_util::reset_fish() {
    rig_fishing& rod = *game().rig_fishing;
    if (!rod.keep_fish) play("fx_splash_emerge");
    FishingManager::instance->hide_current_fish();
    rod.fish_results->hide();
}

}  // namespace brinehold
