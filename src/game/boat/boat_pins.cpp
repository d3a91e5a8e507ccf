/*
 * Handles the gear a boat has out: marking its ends with floats, taking gear back into storage and
 * letting pins go. A boat holds pins in three places: pin_list for deployed gear, rig_pin for the
 * one in tow and longline_pin for the first end of a line. Each release goes through
 * return_to_pool, which frees the pin and parents it to the shared pins object. remove_pin also
 * settles what becomes of the gear, while forget_pin only drops the pin and recalculates the gear.
 */
#include <algorithm>
#include <utility>

#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/pickup_sensor.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/prop.h"

namespace brinehold {

namespace {

/// Two of a boat's floats must be more than so many metres apart.
constexpr float float_spacing = 15;

/// A towed pin rides under the boat, and must not be destroyed with it.
void return_to_pool(Ref<pin> released) {
    if (!released) return;
    released->free_resources();
    released->object().set_parent(GameManager::instance->pins);
}

Ref<objectPooler> float_pool(gear_type type) {
    if (type == gear_type::trap) return ObjectManager::instance->floater_trap;
    if (type == gear_type::long_line || type == gear_type::gill_net) return ObjectManager::instance->floater_longline;
    return nullptr;
}

// Gear types without a pool, such as turbo_trawler, get no float. A float is also listed in
// DataManager's floaters, which is how collect_floats finds it again.
void float_pin(pin& end) {
    const Ref<objectPooler> pool = float_pool(type_of(end));
    if (!pool) return;
    end.prop = pool->take<prop>();
    Object& floater = end.prop->object();
    floater.set_parent(GameManager::instance->pins);
    floater.set_position(end.object().position());
    DataManager::instance->floaters.push_back(floater);
}

/// Only the current boat's gear has floats.
void collect_floats() {
    DataManager& data = *DataManager::instance;
    // The shared list is emptied as it is read, so no float is collected twice.
    for (Ref<Object> floater : std::exchange(data.floaters, {})) floater->hide();
    for (Ref<boat> owned : data.owned_boats) {
        for (Ref<pin> end : owned->pin_list) {
            // Pins must not keep pointing at floats that have just been collected.
            end->prop = nullptr;
            if (end->child) end->child->prop = nullptr;
        }
    }
}

}  // namespace

void boat::load_rig_pin(pin& towed) {
    // Loading the pin that is already in tow must not free it; only a different one is released.
    if (rig_pin != Ref(towed)) return_to_pool(rig_pin);
    set_thrust(engine_drag_force);
    rig_pin = towed;
    towed.object().attach_to(object());
    if (gear_equipped(gear_type::turbo_trawler)) AudioManager::instance->Play("fx_turbo");
}

void boat::load_longline_pin(pin& first_end) {
    if (longline_pin != Ref(first_end)) return_to_pool(longline_pin);
    longline_pin = first_end;
}

void boat::free_pins() {
    // Has to come while rig_pin still tells whether something was in tow.
    if (rig_pin) pickup_sensor->show();
    // The member is cleared before its pin is released, so the boat does not point at a pin it has
    // let go.
    return_to_pool(std::exchange(rig_pin, nullptr));
    return_to_pool(std::exchange(longline_pin, nullptr));
    dragging = false;
}

void boat::free_resources() {
    // Walks a copy of the list, because forget_pin erases from pin_list.
    for (Ref<pin> deployed_pin : Refs<pin>(pin_list)) forget_pin(*deployed_pin);
    free_pins();
}

void boat::remove_pin(pin& deployed_pin) {
    // Taken before forget_pin, which frees the pin's resources.
    const GearPtr item = deployed_pin.gear_data;
    const bool in_storage = std::ranges::count(gear_inventory, item) > 0;
    if (item->health <= 0) {
        ui_hud::instance->overlay->fade("GEAR BROKEN");
        std::erase(gear_inventory, item);
    } else if (!in_storage) {
        // Towed gear never leaves storage, and a line only once it is fully laid.
        gear_inventory.push_back(item);
    }
    forget_pin(deployed_pin);
}

void boat::remove_pin(const GearPtr& gear) {
    for (Ref<pin> deployed_pin : Refs<pin>(pin_list))
        if (deployed_pin->gear_data == gear) remove_pin(*deployed_pin);
}

void boat::abandon_pin(pin& deployed_pin) {
    const auto listed = [&](Ref<pin> end) { return std::ranges::count(pin_list, end) > 0; };
    // Gear may be listed under either end, so the child is looked up too. A pin listed under
    // neither is left alone.
    if (listed(deployed_pin) || listed(deployed_pin.child)) forget_pin(deployed_pin);
}

void boat::forget_pin(pin& deployed_pin) {
    // Both ends are gathered before the loop, so freeing the child cannot change which pins are
    // visited.
    for (Ref<pin> end : {deployed_pin.child, Ref(deployed_pin)}) {
        if (!end) continue;
        return_to_pool(end);
        std::erase(pin_list, end);
        pickup_sensor->forget(end);
    }
    calculate_gear();
}

void boat::reset_rig_pin() {
    // rig_pin is already empty when remove_pin runs. end_towing follows even if nothing was in
    // tow.
    if (const Ref<pin> towed = std::exchange(rig_pin, nullptr)) {
        remove_pin(*towed);
        pickup_sensor->show();
    }
    end_towing();
}

void boat::end_towing() {
    dragging = false;
    ui_hud::instance->boat_controls->button_fishing->interactable = !fishing_spots.empty();
    drive();
}

void boat::super_soak_pins() {
    for (Ref<pin> deployed_pin : pin_list) deployed_pin->super_soak();
}

void boat::load_pins() {
    // Old floats go first, so a second call does not leave two floats at one pin.
    collect_floats();
    for (Ref<pin> end : pin_list) {
        float_pin(*end);
        if (end->child) float_pin(*end->child);
    }
    if (longline_pin) float_pin(*longline_pin);
}

bool boat::is_valid_pin_location(Vec3 point) const {
    // A point exactly 15 m from a listed pin is refused and one at 15.1 m passes; an empty list
    // accepts any point. An end held only as a child is not measured.
    return std::ranges::none_of(
        pin_list, [&](Ref<pin> end) { return distance(end->object().position(), point) <= float_spacing; });
}

}  // namespace brinehold
