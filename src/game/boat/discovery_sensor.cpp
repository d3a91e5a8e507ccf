/*
 * Unlocks a pin once, when the player's boat is inside its trigger.
 */
#include "game/boat/discovery_sensor.h"

#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/hull.h"
#include "game/career/career_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

// Tests on every stay, not on entry, so a player who was in a menu while entering still gets it.
void discovery_sensor::on_trigger_stay(Collider& other) {
    if (pin->discovered || !is_current_hull(other)) return;
    if (GameManager::instance->current_boat->driving && ui_hud::instance->menu_state == menu_state::boat)
        CareerManager::instance->unlock_discovery(*pin);
}

}  // namespace brinehold
