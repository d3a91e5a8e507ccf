/*
 * Sets the camera rig's calm_zone flag while the current boat's hull is in the zone.
 */
#include "game/boat/wave_zone.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/boat/hull.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/settings.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

// Stay events repeat, so the settings are told to update the waves only when the flag really
// changes.
void set_calm(bool calm) {
    if (std::exchange(GameManager::instance->rig_camera->calm_zone, calm) != calm)
        ui_hud::instance->main_menu->settings->update_wave_mode();
}

}  // namespace

// Using stay instead of enter also catches a boat that becomes current while already inside.
void wave_zone::on_trigger_stay(Collider& other) {
    if (is_current_hull(other)) set_calm(true);
}

void wave_zone::on_trigger_exit(Collider& other) {
    if (is_current_hull(other)) set_calm(false);
}

}  // namespace brinehold
