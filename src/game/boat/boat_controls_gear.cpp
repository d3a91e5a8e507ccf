/*
 * Handles the gear that the player works from the helm: pins within reach, gear under tow and a
 * line being laid. turn_on_gear shows a pin and remembers it in gear_pin, and the later handlers
 * ask the pickup sensor again before acting on it. Simple gear is emptied at once through the
 * boat's pick_up_pin, while lines go to a minigame. update_gear_out runs on every helm update and
 * closes the towing and laying panels once the boat no longer holds that gear.
 */
#include <cmath>
#include <utility>

#include "engine/base/whole_numbers.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/bonus_chest.h"
#include "game/boat/pickup_sensor.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/online/ads_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/minigame_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/prop.h"
#include "game/zones/tools.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

// Inclusive, so a health of exactly 0.25 already shows red.
constexpr float low_gear_health = 0.25f;

/// It lies between two floats, and takes the crew some work to haul.
bool is_line(const pin& deployed) {
    // Long lines and gill nets count whatever their profile says; a trap counts only if its
    // profile marks it as a longline.
    const gear_type type = type_of(deployed);
    return type == gear_type::long_line || type == gear_type::gill_net ||
           (type == gear_type::trap && deployed.gear_data->profile.is_longline);
}

/// It can be emptied and left in the water.
bool is_checkable(const pin& deployed) {
    // Chests are turned away before their gear is looked at. A gill net is both a line and
    // checkable, so process_check has to tell it apart from a single trap.
    if (deployed.type != pin_type::trap) return false;
    return type_of(deployed) == gear_type::gill_net || (type_of(deployed) == gear_type::trap && !is_line(deployed));
}

}  // namespace

void boat_controls::turn_on_gear(pin& in_reach) {
    // The crew is at work on the pin that is shown.
    if (ui_hud::instance->menu_state == menu_state::minigame_menu) return;
    gear->show();
    gear_pin = in_reach;
    gear_health->set_shown(in_reach.type == pin_type::trap);

    if (in_reach.type == pin_type::chest) {
        gear_icon->sprite = ui_hud::instance->icon_crate;
        gear_title->text = "BONUS CHEST";
    } else if (in_reach.type == pin_type::trap) {
        const gear_data& item = *in_reach.gear_data;
        gear_icon->sprite = item.metadata_gear->icon;
        gear_title->text = item.metadata_gear->title;
        // Rounding up keeps worn gear from reading 0% while it still has health: 0.004 shows as
        // 1%.
        gear_health->text = std::to_string(ceil_whole(item.health * 100)) + "%";
        gear_health->color = item.health <= low_gear_health ? Color::red : Color::white;
    }

    // With two choices the check and retrieve buttons take over and the panel's own button goes
    // dead. Otherwise the panel itself is the retrieve button.
    const bool two_choices = is_checkable(in_reach);
    gear_button_check->set_shown(two_choices);
    gear_button_retrieve->set_shown(two_choices);
    gear_retrieve_prompt->set_shown(!two_choices);
    gear_button->interactable = !two_choices;
}

// Asks the sensor each time, because the boat may have moved on since gear_pin was set.
bool boat_controls::gear_in_reach() const {
    return GameManager::instance->current_boat->pickup_sensor->reaches(gear_pin);
}

void boat_controls::update_gear_display() {
    // Redraws the panel for the same pin, but leaves it alone for a chest or for gear with no
    // health left.
    if (gear_in_reach() && gear_pin->type == pin_type::trap && gear_pin->gear_data->health > 0) turn_on_gear(*gear_pin);
}

void boat_controls::update_gear_gauge() {
    // Once the pin is out of reach its gauge is left as it was and the sensor is asked for the
    // next one.
    if (!gear_in_reach()) return GameManager::instance->current_boat->pickup_sensor->queue_next_pin();
    gear_super_soaked->set_shown(gear_pin->super_soaked);
    gear_guage->set_fill(gear_pin->super_soaked ? 1 : gear_pin->calculate_fill());
    gear_guage->color = soak_gauge_color(gear_guage->fill());
}

void boat_controls::toggle_gear() {
    // When an ad is shown, nothing is hauled by this call. process_gear tests the reach for
    // itself, so it can also be run later.
    if (!GameManager::instance->ads->SHOW("INTERSTITIAL_BOAT_RETRIEVE")) process_gear();
}

void boat_controls::process_gear() {
    if (!gear_in_reach()) return;
    boat& current = *GameManager::instance->current_boat;
    gear->hide();
    if (gear_pin->type == pin_type::chest)
        claim_bonus_chest();
    else if (is_line(*gear_pin))
        return open_minigame(minigame_type::retrieve);
    else
        current.pick_up_pin(*gear_pin, gear_pin->calculate_payout_modifier(), true);
    current.pickup_sensor->queue_next_pin();
    // What came aboard can go straight back in.
    if (ui_hud::instance->tools->shown()) ui_hud::instance->tools->load_metadata();
}

void boat_controls::toggle_check_gear() {
    if (!GameManager::instance->ads->SHOW("INTERSTITIAL_BOAT_CHECK")) process_check();
}

void boat_controls::process_check() {
    if (!gear_in_reach() || !is_checkable(*gear_pin)) return;
    if (is_line(*gear_pin)) return open_minigame(minigame_type::check);
    // The final false leaves the trap in the water, so the panel is redrawn afterwards to show its
    // present health.
    GameManager::instance->current_boat->pick_up_pin(*gear_pin, gear_pin->calculate_payout_modifier(), false);
    update_gear_display();
}

// The first press opens the panel and the second hauls the gear in. Both the gauge and its target
// are zeroed on opening, or the reading of the previous tow would show.
void boat_controls::toggle_retrieve() {
    boat& current = *GameManager::instance->current_boat;
    if (retrieve->shown()) {
        retrieve->hide();
        return current.retrieve_gear();
    }
    target_scanner_value = 0;
    scanner_guage->set_fill(0);
    scanner->set_shown(current.gear_equipped(gear_type::scanner));
    retrieve->show();
}

// Completes the line that the boat is laying. It is reached from the button, from toggle_map and
// from update_gear_out when the line runs out. A refused spot changes nothing, so the line stays
// in hand and can be dropped further on.
void boat_controls::toggle_drop_line() {
    const ui_hud& hud = *ui_hud::instance;
    boat& current = *GameManager::instance->current_boat;
    if (!current.longline_pin) return drop_line->hide();
    const Vec3 stern = current.trap_spawnpoint->position();
    if (!current.is_valid_pin_location(stern)) return hud.overlay->fade("TOO CLOSE TO OTHER FLOATERS");

    drop_line->hide();
    AudioManager::instance->Random("fx_splash_large");
    hud.overlay->fade("GEAR DEPLOYED");

    prop& floater = ObjectManager::instance->floater_longline->take<prop>();
    floater.object().set_parent(GameManager::instance->pins);
    floater.object().set_position(stern);
    DataManager::instance->floaters.push_back(floater.object());

    // Taking the pin out of the boat ends the laying, so has_gear_out no longer counts this line
    // and the tools can come back.
    pin& first_end = *std::exchange(current.longline_pin, nullptr);
    pin& far_end = pin::spawn(current.object().position(), "trap");
    far_end.load_metadata(first_end.gear_data, floater);
    // The ends share one gear record and point at each other. Only the far end joins pin_list and
    // only the first goes on the map, so each must lead to the other through child.
    far_end.child = first_end;
    first_end.child = far_end;
    first_end.object().tag = "trap";
    hud.map_menu->register_pin(first_end);

    current.pin_list.push_back(far_end);
    // The gear leaves storage only now that both ends are down.
    current.remove_gear(first_end.gear_data);
    ZoneManager::instance->calculate_longline_payout(first_end, 1);
    enable_tools();
    // Saved last, so that the finished line and the reduced storage are recorded together.
    SaveManager::instance->save_progress();
}

void boat_controls::update_gear_out() {
    const boat& current = *GameManager::instance->current_boat;
    if (!current.rig_pin) retrieve->hide();
    // This must come before the distance is measured below, which uses longline_pin without a test
    // and relies on the panel being hidden when there is none.
    if (!current.longline_pin) drop_line->hide();

    if (scanner->shown()) {
        // Moves a small share of the gap each frame: from 0 towards 0.8 with a frame of 0.02
        // seconds gives 0.016. Easing alone would never quite arrive, so a gap under 0.001 is
        // closed at once.
        const float reading = lerp(scanner_guage->fill(), target_scanner_value, GameManager::deltaTime);
        scanner_guage->set_fill(std::abs(target_scanner_value - reading) < 0.001f ? target_scanner_value : reading);
    }
    if (drop_line->shown()) {
        distance = glm::distance(current.longline_pin->object().position(), current.object().position());
        // A line of 400 with 150 paid out leaves 250. Below 0 the far end is dropped without a
        // press.
        const float left = float(current.longline_pin->gear_data->profile.flag_int) - distance;
        line_remaining->text = std::to_string(int(left)) + (SaveManager::instance->imperial ? " yds" : " m");
        if (left < 0) toggle_drop_line();
    }
}

}  // namespace brinehold
