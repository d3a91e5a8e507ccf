/*
 * Carries an auto soak from placing gear to selling the catch. place_pin sets a trap at once, or
 * starts a line whose second end follows the drag pin until set_second_end. queue_payout then
 * charges and starts the clock, show_payout settles the catch, and finish_auto_soak hands over the
 * results and clears the chart. soak_stage_ moves from placing to soaking to settled and keeps a
 * repeated call from charging or settling again. Cancelling or leaving the screen goes through
 * clear_auto_soak, which takes the gear back.
 */
#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/animator.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/map.h"
#include "game/career/transfer.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/payout_rules.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/tools.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

/// Metres of a range ring at scale 1.
constexpr float ring_radius = 100;
/// The ring drawn for a net's or a dredge's drag.
constexpr float drag_reach = 500;
/// The share of its yield that a line pays when it is set from the map. A dredge pays in full.
constexpr float map_line_fraction = 0.25f;

boat& current_boat() { return *GameManager::instance->current_boat; }

float soak_range() { return current_boat().auto_soak_range_km * 1000; }

void show_ring(Object& ring, Vec3 centre, float radius) {
    ring.show();
    ring.set_position({centre.x, 0, centre.z});
    // A radius of 500 gives a scale of 5 across, while the height stays at 1.
    ring.set_local_scale({radius / ring_radius, 1, radius / ring_radius});
}

const char* second_end_prompt(gear_type type) {
    if (is_towed(type)) return "SET DRAG";
    return type == gear_type::long_line ? "PLACE LONGLINE" : "PLACE GILL NET";
}

}  // namespace

void map_menu::begin_auto_soak() {
    button_soak->show();
    show_ring(*GameManager::instance->boat_range, current_boat().object().position(), soak_range());
}

bool map_menu::within_soak_range(Vec3 point) const {
    // Kilometres become metres in soak_range, so a range of 2 accepts points up to and including
    // 2000 metres from the boat.
    return glm::distance(point, current_boat().object().position()) <= soak_range();
}

bool map_menu::test_line_reach() const {
    const Vec3 end = drag_pin->object().position();
    return within_soak_range(end) &&
           glm::distance(end, drag_pin->child->object().position()) <= float(drag_pin->gear_data->profile.flag_int);
}

void map_menu::ask_for_placement(const char* prompt) {
    hide_waypoint_catcher();
    button_place_pin->show();
    button_place_pin_message->text = prompt;
}

void map_menu::place_pin(Vec2 press_position) {
    ui_hud& hud = *ui_hud::instance;
    const auto hit = nearest_hit(GameManager::instance->map->camera_map->screen_ray(press_position));
    if (hit && hud.tools->selected_gear) {
        // These refusals return with the tap catcher still shown, so the next tap can try again
        // with the same gear.
        if (!hit->water) return hud.overlay->fade("Invalid location");
        if (!within_soak_range(hit->point)) return hud.overlay->fade("Out of range");

        const bool trap = hud.tools->selected_gear->metadata_gear->type == gear_type::trap;
        pin& placed = pin::spawn(hit->point, trap ? pin_tag::trap : pin_tag::longline);
        placed.load_auto_soak_metadata(hud.tools->selected_gear);
        AudioManager::instance->Random("fx_splash_large");
        trap ? place_trap(placed) : start_line(placed);
        button_place_pin->hide();
        // Only the first end of a line is listed. Its other end is reached through child, so a
        // line counts once.
        auto_soak_pins.push_back(placed);
    }
    hud.tools->load_metadata();
}

void map_menu::place_trap(pin& trap) {
    ZoneManager::instance->payout(trap);
    // The pin keeps its own reference to the gear, so dropping it from the inventory does not
    // destroy it.
    std::erase(current_boat().gear_inventory, trap.gear_data);
}

void map_menu::start_line(pin& first_end) {
    const Vec3 start = first_end.object().position();
    drag_pin = pin::spawn(start, pin_tag::longline);
    drag_pin->load_auto_soak_metadata(first_end.gear_data);
    // The ends point at each other, so that either one can be used to take the line back.
    drag_pin->child = first_end;
    first_end.child = drag_pin;
    // Stays false until steer_drag_pin has checked the spot, so a press before then is refused.
    drag_pin_valid = false;

    button_soak->hide();
    ui_hud::instance->tools->hide();
    button_place_drag_pin->show();
    button_place_drag_pin_text->text = second_end_prompt(type_of(first_end));
    const float reach = is_towed(type_of(first_end)) ? drag_reach : float(first_end.gear_data->profile.flag_int);
    show_ring(*GameManager::instance->trap_range, start, reach);
}

void map_menu::set_second_end() {
    // Taken before stop_dragging_line clears drag_pin, since the first end is still needed after
    // that.
    pin& first_end = *drag_pin->child;
    const float fraction = type_of(first_end) == gear_type::dredge ? 1 : map_line_fraction;
    ZoneManager::instance->calculate_longline_payout(first_end, fraction);
    AudioManager::instance->Random("fx_splash_large");
    stop_dragging_line();
    // The gear leaves the boat only now that both ends are set. Until then, dropping the line
    // needs no return to the inventory.
    std::erase(current_boat().gear_inventory, first_end.gear_data);
    ui_hud::instance->tools->show();
    ui_hud::instance->tools->load_metadata();
}

void map_menu::stop_dragging_line() {
    // Only lets go of the pin. A finished line keeps its second end through the first one's child.
    drag_pin = nullptr;
    button_place_drag_pin->hide();
    button_soak->show();
    GameManager::instance->trap_range->hide();
}

void map_menu::toggle_soak() {
    info_stripe& messages = *ui_hud::instance->info_stripe;
    if (auto_soak_pins.empty())
        messages.send_message(
            "No traps have been deployed yet. Place traps on the map using the buttons on the bottom of the screen");
    else if (SaveManager::instance->auto_soaks_remaining > 1)
        messages.open_super_soak_dialog();
    else
        queue_payout();
}

void map_menu::queue_payout() {
    // A second call must not charge again. The stage is changed before anything else, because
    // soak_paid() is read from it.
    if (soak_paid()) return;
    soak_stage_ = SoakStage::soaking;
    ui_hud::instance->tools->hide();
    for (const auto& placed : auto_soak_pins) placed->soak();
    button_place_pin->hide();
    button_soak->hide();
    button_continue->show();
    charge_for_soak();
}

void map_menu::super_soak_pins() {
    charge_for_soak();
    for (const auto& placed : auto_soak_pins) placed->super_soak();
    ui_hud::instance->overlay->clock->play("spin_long");
}

void map_menu::charge_for_soak() {
    SaveManager::instance->apply_blue_chip_penalty(current_boat().blue_chip_cost, true);
    hide_back_button();
    ui_hud::instance->overlay->clock->show();
}

void map_menu::hide_back_button() { ui_hud::instance->top_bar->button_back->hide(); }

void map_menu::show_payout() {
    // Both the clock's animation event and finish_auto_soak call this, and whichever comes second
    // finds the stage already settled.
    if (soak_stage_ != SoakStage::soaking) return;
    soak_stage_ = SoakStage::settled;
    AudioManager::instance->Play("fx_cash_register");
    AudioManager::instance->Play("fx_splash_emerge");
    for (const auto& placed : auto_soak_pins) {
        placed->aggregate_auto_soak_total();
        // The type decides how pop-ups are stacked, hence the new stacking after the loop.
        placed->type = pin_type::results;
        // A filter may have left the pin without a pop-up, but its catch is totalled all the same.
        if (placed->pop_up) placed->pop_up->load_fish();
    }
    stack_pop_ups();
}

void map_menu::finish_auto_soak() {
    // The player need not wait for the clock to get what was paid for.
    show_payout();
    // Has to come before the chart is cleared, which removes the pins that hold the catch.
    ui_hud::instance->transfer->load_auto_soak_results();
    clear_auto_soak();
    DataManager::instance->reset_terrain_objects();
}

void map_menu::cancel_auto_soak() {
    // Cleared first, so that when the screen is then disabled its own clearing finds nothing to
    // do.
    clear_auto_soak();
    ui_hud::instance->back();
}

void map_menu::clear_auto_soak() {
    // Noted before the loop empties the list, as afterwards an unpaid soak would look unchanged
    // and not be saved.
    const bool changed = soak_paid() || !auto_soak_pins.empty();
    while (!auto_soak_pins.empty()) remove_auto_soak(*auto_soak_pins.front());
    if (soak_paid()) ui_hud::instance->overlay->clock->hide();
    soak_stage_ = SoakStage::placing;
    if (changed) SaveManager::instance->save_progress();
}

void map_menu::remove_auto_soak(pin& placed) {
    // Either end may be passed in while the list holds just the first, so both are tried. A trap
    // has no partner, and the second erase then removes nothing.
    std::erase(auto_soak_pins, Ref(placed));
    std::erase(auto_soak_pins, placed.child);
    if (drag_pin && (drag_pin == placed || drag_pin == placed.child)) {
        // A line that is still being set has not left the boat.
        placed.child->free_resources();
        placed.free_resources();
        return stop_dragging_line();
    }
    // Gear and owner are read out first, so that nothing is taken from the pin after remove_pin
    // has dealt with it.
    const GearPtr gear = placed.gear_data;
    boat& owner = *placed.boat;
    owner.remove_pin(placed);
    // A net or a dredge comes back from the chart even when it is broken.
    if (is_towed(gear->metadata_gear->type) && gear->health <= 0) owner.gear_inventory.push_back(gear);
}

std::vector<GearPtr> map_menu::gear_on_chart(const boat& owner) const {
    std::vector<GearPtr> away;
    // Gear still in the inventory is left out, so a line whose second end is not yet set is not
    // counted as away.
    for (const auto& placed : auto_soak_pins)
        if (placed->boat.get() == &owner && !std::ranges::count(owner.gear_inventory, placed->gear_data))
            away.push_back(placed->gear_data);
    return away;
}

bool map_menu::may_change_stock() const {
    // A short balance would lead to the store, and away from a catch that has been paid for.
    if (soak_paid()) ui_hud::instance->overlay->fade("FINISH THE SOAK FIRST");
    return !soak_paid();
}

void map_menu::toggle_restore_fish() {
    if (may_change_stock()) ui_hud::instance->info_stripe->open_fish_population_dialog();
}

}  // namespace brinehold
