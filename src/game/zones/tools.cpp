/*
 * Shows one item of the boat's gear inventory with its depth and bait options, and deploys it.
 * load_metadata does the picking: it clamps gear_index, sets selected_gear and refreshes the
 * window, so it has to run again when the inventory changes. The toggles write each choice
 * straight into the selected gear. Deployment branches by type: towed gear goes down with the rig,
 * a single trap is dropped and paid at once, and the rest lays the first end of a line.
 */
#include "game/zones/tools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/whole_numbers.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/pickup_sensor.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/payout_rules.h"
#include "game/zones/pin.h"
#include "game/zones/prop.h"
#include "game/zones/rig.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

struct Bait {
    const char* name;
    /// Dollars a hook.
    float price;
};
// bait_index is a position in this table and is cast to and from bait_type, so the rows must keep
// the order of that enum.
constexpr std::array<Bait, 4> baits{{{"FISH", 0.85f}, {"SQUID", 1.5f}, {"SHRIMP", 2}, {"CRAB", 3}}};
constexpr std::array depth_names{"TOP", "PELAGRIC", "BOTTOM"};
constexpr float metres_per_hook = 5;

Color health_color(float health) {
    if (health > 0.618f) return {0.5f, 1, 0.5f, 1};
    if (health < 0.33f) return {1, 0.5f, 0.5f, 1};
    return {1, 0.9607843f, 0.50784314f, 1};
}

const char* placement_prompt(gear_type type) {
    switch (type) {
        case gear_type::trap: return "TAP TO PLACE TRAP";
        case gear_type::long_line: return "TAP TO PLACE LONG LINE";
        case gear_type::gill_net: return "TAP TO PLACE GILL NET";
        default: return "TAP TO DEPLOY RIG";
    }
}

// Null when the primary rig is not equipped. Callers have to test for it: show_options then leaves
// the rig alone, and lower_towed_gear refuses.
Ref<rig> working_rig(const boat& owner) { return owner.primary_rig_equipped ? owner.primary_rig->rig : nullptr; }

/// Drops `gear` at the boat, with a float from `floats` off its stern.
pin& drop_float(boat& owner, const GearPtr& gear, objectPooler& floats, const char* tag) {
    AudioManager::instance->Random("fx_splash_large");
    prop& floater = floats.take<prop>();
    floater.object().set_parent(GameManager::instance->pins);
    floater.object().set_position(owner.trap_spawnpoint->position());
    DataManager::instance->floaters.push_back(floater.object());

    pin& dropped = pin::spawn(owner.object().position(), tag);
    dropped.load_metadata(gear, floater);
    return dropped;
}

}  // namespace

int bait_price(int line_length, int bait_index) {
    // Hooks are not rounded, only the final price, and that downwards: 33 metres is 6.6 hooks,
    // which with squid comes to 9.9 and is charged as 9.
    return int(float(line_length) / metres_per_hook * baits.at(bait_index).price);
}

void tools::load_metadata() {
    boat& owner = *GameManager::instance->current_boat;
    const int count = int(owner.gear_inventory.size());
    // Cleared first so that an empty inventory leaves it null, which drop_trap tests to close the
    // tools.
    selected_gear = nullptr;
    gear_window->set_shown(count > 0);
    if (count == 0) return;

    // Dropping the last of three items leaves gear_index at 2 with two items left, and this brings
    // it back to 1.
    gear_index = std::min(gear_index, count - 1);
    selected_gear = owner.gear_inventory[gear_index];
    arrow_left->set_shown(count > 1);
    arrow_right->set_shown(count > 1);
    title->text = selected_gear->get_title();
    icon->sprite = selected_gear->metadata_gear->icon;
    stars->sprite = ui_hud::instance->get_star(selected_gear->metadata_gear->star_rating);
    show_health();
    show_options(owner);
}

void tools::show_health() {
    value->text = std::to_string(floor_whole(selected_gear->health * 100)) + "%";
    value->color = health_color(selected_gear->health);
}

void tools::show_options(boat& owner) {
    const gear_type type = selected_gear->metadata_gear->type;
    button_bait->set_shown(type == gear_type::long_line);
    button_depth->set_shown(type != gear_type::trap && type != gear_type::dredge);
    if (const auto towing_rig = working_rig(owner); towing_rig && is_towed(type)) towing_rig->load_prop(*selected_gear);
    // Has to come before depth_index is read below; a dredge has no depth button to change it
    // with.
    if (type == gear_type::dredge) selected_gear->depth_type = depth_profile::bottom;

    depth_index = int(selected_gear->depth_type);
    update_depth();
    // A bait type beyond the table keeps the bait shown before, and update_bait then writes that
    // one into the gear.
    if (int(selected_gear->bait_type) < std::ssize(baits)) bait_index = int(selected_gear->bait_type);
    update_bait();
}

void tools::step(int by) {
    const int count = int(GameManager::instance->current_boat->gear_inventory.size());
    // Adding count keeps the sum from going negative: from item 0 of 4, a step of -1 gives 3.
    if (count > 0) gear_index = (gear_index + by + count) % count;
    load_metadata();
    // The next tap on the chart places whichever item is shown by then.
    if (ui_hud::instance->map_menu->button_place_pin->active()) prompt_for_placement();
}

void tools::toggle_depth() {
    // A net cannot be towed on the surface.
    const auto shallowest =
        selected_gear->metadata_gear->type == gear_type::net ? depth_profile::mid : depth_profile::top;
    // Past the last name the index wraps to the shallowest depth this gear may use, which is not
    // always the first.
    if (++depth_index >= std::ssize(depth_names)) depth_index = int(shallowest);
    update_depth();
}

void tools::update_depth() {
    depth->text = depth_names.at(depth_index);
    selected_gear->depth_type = depth_profile(depth_index);
}

void tools::toggle_bait() {
    bait_index = (bait_index + 1) % int(baits.size());
    update_bait();
}

void tools::update_bait() {
    bait->text = baits.at(bait_index).name;
    selected_gear->bait_type = bait_type(bait_index);
    // pay_for_bait charges this stored figure, so it has to be worked out anew after a change of
    // item or bait.
    bait_cost_value = bait_price(selected_gear->profile.flag_int, bait_index);
    bait_cost->text = "($" + std::to_string(bait_cost_value) + ")";
}

// In the auto soak the tap only asks for a place on the chart. Otherwise the bait is paid after
// the other two checks, so that a refused spot costs nothing.
void tools::toggle_gear_selection() {
    ui_hud& hud = *ui_hud::instance;
    if (hud.menu_state == menu_state::auto_soak) return prompt_for_placement();

    boat& owner = *GameManager::instance->current_boat;
    if (owner.has_gear_out()) return hud.overlay->fade("GEAR ALREADY OUT");
    if (!owner.is_valid_pin_location(owner.trap_spawnpoint->position()))
        return hud.overlay->fade("TOO CLOSE TO OTHER FLOATERS");
    if (button_bait->shown() && !pay_for_bait())
        return hud.info_stripe->send_message(
            "Not enough cash to bait the longline. Purchase gold or sell fish to afford bait.");

    const gear_type type = selected_gear->metadata_gear->type;
    if (is_towed(type))
        lower_towed_gear(owner);
    else if (type == gear_type::trap && !selected_gear->profile.is_longline)
        drop_trap(owner);
    else
        start_line(owner);
    SaveManager::instance->save_progress();
}

void tools::prompt_for_placement() const {
    ui_hud::instance->map_menu->ask_for_placement(placement_prompt(selected_gear->metadata_gear->type));
}

// Gold is tried only when the cash payment fails, and then covers the whole price: the two are
// never mixed. A fraction of a gold piece is rounded up.
bool tools::pay_for_bait() const {
    return try_pay(Currency::cash, bait_cost_value) ||
           try_pay(Currency::gold, int(std::ceil(float(bait_cost_value) / float(cash_per_gold))));
}

void tools::lower_towed_gear(boat& owner) {
    const auto towing_rig = working_rig(owner);
    if (!towing_rig) return ui_hud::instance->overlay->fade("RIG REQUIRED");
    boat_controls& helm = *ui_hud::instance->boat_controls;
    helm.disable_tools();
    helm.button_fishing->interactable = false;
    towing_rig->lower();
    owner.pickup_sensor->hide();

    pin& towed = pin::spawn(owner.object().position(), pin_tag::none);
    towed.load_metadata(selected_gear, nullptr);
    owner.load_rig_pin(towed);
    owner.selected_gear = selected_gear;
    helm.toggle_retrieve();
}

void tools::drop_trap(boat& owner) {
    pin& trap = drop_float(owner, selected_gear, *ObjectManager::instance->floater_trap, pin_tag::trap);
    ui_hud::instance->overlay->fade("TRAP DEPLOYED");
    ZoneManager::instance->payout(trap);
    owner.pin_list.push_back(trap);
    // The trap's pin was handed the gear in drop_float; removing it here keeps the window from
    // offering it again.
    std::erase(owner.gear_inventory, selected_gear);
    load_metadata();
    if (!selected_gear) ui_hud::instance->boat_controls->button_tools->set_on(false);
}

// Nothing is paid here and the gear stays in the inventory. Only the first end is down, and the
// boat is handed its pin and gear.
void tools::start_line(boat& owner) {
    pin& first_end = drop_float(owner, selected_gear, *ObjectManager::instance->floater_longline, pin_tag::none);
    owner.load_longline_pin(first_end);
    owner.selected_gear = selected_gear;
    owner.pickup_sensor->forget(first_end);
    ui_hud& hud = *ui_hud::instance;
    hud.overlay->fade("GEAR SET");
    hud.boat_controls->disable_tools();
    hud.boat_controls->drop_line->show();
}

}  // namespace brinehold
