/*
 * Links a boat that comes near to the current boat as boat_alongside and offers a fish transfer,
 * then withdraws both when it leaves.
 */
#include "game/boat/tender_sensor.h"

#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/hull.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void tender_sensor::on_trigger_enter(Collider& other) {
    const Ref<boat> alongside = boat_of(other);
    // The player's own hull sets off the trigger too and must not be offered to itself.
    if (!alongside || alongside->is_current()) return;
    GameManager::instance->current_boat->boat_alongside = alongside;
    ui_hud::instance->boat_controls->open_notification(notification_type::tender,
                                                       "Tap to transfer fish from " + alongside->boat_name + ".");
}

void tender_sensor::on_trigger_exit(Collider& other) {
    Ref<boat>& alongside = GameManager::instance->current_boat->boat_alongside;
    // A transfer that is open may finish though the boats drift apart.
    if (!alongside || boat_of(other) != alongside || ui_hud::instance->menu_state == menu_state::tender_menu) return;
    // This is a reference into the current boat, so the link itself is cleared.
    alongside = nullptr;
    ui_hud::instance->boat_controls->close_notification();
}

// Clears the link on the boat above this sensor in the scene, if there is one.
void tender_sensor::on_disable() {
    if (boat* tender = object().find_in_parents<boat>()) tender->boat_alongside = nullptr;
}

}  // namespace brinehold
