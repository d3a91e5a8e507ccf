/*
 * Holds what one pin on the map carries: its gear, its catch, its soak clock and its links to a
 * prop and a child pin. A pin is spawned from the object pool, then given its role by one of the
 * load methods, which go through set_up. Soaking is not counted step by step but derived from
 * drop_time whenever it is asked for. free_resources undoes the links and takes the pin off the
 * map menu.
 */
#include "game/zones/pin.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "game/boat/waypoint.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/payout_rules.h"
#include "game/zones/prop.h"

namespace brinehold {

namespace {

constexpr float super_soak_modifier = 3;

}  // namespace

pin& pin::spawn(Vec3 position, const char* tag) {
    pin& taken = ObjectManager::instance->pin->take<pin>();
    taken.object().tag = tag;
    taken.object().attach_to(*GameManager::instance->pins);
    taken.object().set_position(position);
    return taken;
}

// Clears the child and the catch, so links and fish must be added after a load method, not before.
void pin::set_up(pin_type new_type, GearPtr data, Ref<brinehold::prop> floater) {
    type = new_type;
    gear_data = std::move(data);
    prop = floater;
    child = nullptr;
    fish_inventory.clear();
    total = 0;
}

void pin::take_limits_from_gear() {
    const gear_stat_profile& tier = gear_data->profile;
    max_payout = tier.max_yield;
    // The fraction is dropped: 0.25 of a yield of 50 gives 12.
    max_interval_payout = int(tier.interval_yield_percentage * float(tier.max_yield));
}

void pin::load_metadata(GearPtr data, Ref<brinehold::prop> floater) {
    set_up(pin_type::trap, std::move(data), floater);
    boat = GameManager::instance->current_boat;
    // Reads the gear_data field, which set_up has filled; the parameter has been moved from by
    // now.
    take_limits_from_gear();
}

void pin::load_metadata(metadata_gear& gear, Ref<brinehold::prop> floater) {
    set_up(pin_type::trap, std::make_shared<brinehold::gear_data>(gear), floater);
}

void pin::load_auto_soak_metadata(GearPtr data) {
    set_up(pin_type::auto_soak, std::move(data), nullptr);
    boat = GameManager::instance->current_boat;
    // Route points pass no gear, and then there are no limits to take.
    if (gear_data) take_limits_from_gear();
}

void pin::load_waypoint(brinehold::waypoint& marker) {
    set_up(pin_type::waypoint, nullptr, nullptr);
    waypoint = marker;
}

void pin::add_fish(const std::string& id, int amount) {
    total = 0;
    for (const auto& [species, stack] : fish_inventory) total += stack->quantity;
    // Only the room left is filled: with a limit of 100 and 90 held, 25 fish become 10. A full pin
    // gives 0 or less and adds nothing.
    amount = std::min(amount, max_payout - total);
    if (amount <= 0) return;

    if (const FishPtr stack = fish_inventory.get(id))
        stack->quantity += amount;
    else
        fish_inventory.add(id, std::make_shared<fish_data>(DataManager::instance->fish_dictionary.at(id), amount));
}

float pin::minutes_soaked() const { return (now() - drop_time).total_minutes(); }

float pin::calculate_fill() const {
    // Answered before gear_data is touched, so a chest needs no gear.
    if (type == pin_type::chest) return 1;
    return soak_fill(minutes_soaked(), float(gear_data->metadata_gear->soak_time_minutes),
                     GameManager::instance->super_soak_time);
}

float pin::calculate_payout_modifier() const {
    // The super-soak flag overrides the clock, so the pin pays threefold however short its time in
    // the water.
    if (super_soaked) return super_soak_modifier;
    return payout_modifier(minutes_soaked(), float(gear_data->metadata_gear->soak_time_minutes),
                           GameManager::instance->super_soak_time);
}

void pin::super_soak() {
    super_soaked = true;
    if (child) child->super_soaked = true;
}

void pin::soak() {
    // Moving the drop time back an hour makes the pin 60 minutes older in each calculation. The
    // child moves too, but not a child of its own.
    drop_time = drop_time.add_hours(-1);
    if (child) child->drop_time = child->drop_time.add_hours(-1);
}

// Scales the stacks in place and drops fractions, so 7 fish at 0.5 become 3. A second call would
// scale them again.
void pin::aggregate_auto_soak_total() {
    const float modifier = calculate_payout_modifier();
    for (const auto& [id, stack] : fish_inventory) stack->quantity = int(modifier * float(stack->quantity));
}

void pin::update_child() {
    if (!child) return;
    child->drop_time = drop_time;
    child->super_soaked = super_soaked;
    child->total = total;
    child->fish_inventory.clear();
    // Each stack is copied, so later changes to one pin's fish do not reach the other.
    for (const auto& [id, stack] : fish_inventory) child->fish_inventory.add(id, std::make_shared<fish_data>(*stack));
}

void pin::free_resources() {
    // The child is only unlinked, not freed; whoever owns a chain must free each pin, as
    // cancel_quick_travel does.
    child = nullptr;
    fish_inventory.clear();
    if (prop) {
        prop->hide();
        // The floater is looked up through the prop, so it leaves the list before the prop is
        // cleared.
        std::erase(DataManager::instance->floaters, Ref(prop->object()));
        prop = nullptr;
    }
    ui_hud::instance->map_menu->deregister(*this);
    hide();
}

void pin::on_became_visible() { ui_hud::instance->map_menu->pin_came_into_view(*this); }

void pin::on_became_invisible() { ui_hud::instance->map_menu->pin_left_view(*this); }

}  // namespace brinehold
