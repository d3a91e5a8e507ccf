/*
 * Keeps a list of the pins within reach of the boat from the trigger's enter and exit events, and
 * shows one of them on the helm. Enabling restarts the trigger to fill the list, and disabling
 * empties it. The drone's sensor keeps no list and only switches a prompt.
 */
#include "game/boat/pickup_sensor.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/drone_controls.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

Ref<pin> haulable_pin(const Collider& collider) {
    return collider.object().tag == "trap" ? collider.object().find<pin>() : nullptr;
}

bool is_chest(Ref<pin> candidate) { return candidate && candidate->type == pin_type::chest; }

}  // namespace

void pickup_sensor::on_enable() { start_routine(rescan()); }

void pickup_sensor::on_disable() { pin_list.clear(); }

Routine pickup_sensor::rescan() {
    // A trigger that is switched back on reports everything inside it afresh.
    trigger->set_enabled(false);
    // The trigger stays off for a frame, so that switching it on again counts as a fresh start.
    co_await next_frame;
    trigger->set_enabled(true);
}

void pickup_sensor::on_trigger_enter(Collider& other) {
    const Ref<pin> found = haulable_pin(other);
    if (!found || !boat || (found->boat != boat && !is_chest(found))) return;
    // Removing the pin first keeps it in the list once, even if it is reported twice.
    forget(found);
    pin_list.push_back(found);
    if (boat->is_current()) ui_hud::instance->boat_controls->turn_on_gear(*found);
}

void pickup_sensor::on_trigger_exit(Collider& other) { forget(other.object().find<pin>()); }

void pickup_sensor::queue_next_pin() {
    // Nothing reports a pin that was hidden while in reach.
    std::erase_if(pin_list, [&](Ref<pin> listed) { return !reaches(listed); });
    // New pins are appended, so the front one has been in reach longest.
    boat_controls& helm = *ui_hud::instance->boat_controls;
    if (pin_list.empty())
        helm.gear->hide();
    else
        helm.turn_on_gear(*pin_list.front());
}

bool pickup_sensor::reaches(Ref<pin> candidate) const {
    return candidate && candidate->shown() && std::ranges::count(pin_list, candidate) > 0;
}

void pickup_sensor::forget(Ref<pin> gone) { std::erase(pin_list, gone); }

void pickup_sensor_drone::on_trigger_enter(Collider& other) {
    if (is_chest(haulable_pin(other))) ui_hud::instance->drone_controls->treasure_prompt->show();
}

void pickup_sensor_drone::on_trigger_exit(Collider& other) {
    if (is_chest(haulable_pin(other))) ui_hud::instance->drone_controls->treasure_prompt->hide();
}

}  // namespace brinehold
