/*
 * Rebuilds the helm's HUD for the boat under the player's control and keeps it current while under
 * way. load_metadata lays out the buttons and panels once for a boat, and on_update then refreshes
 * gauges, prompts and gear state from that same boat. Both read the boat through GameManager
 * rather than holding it, so a change of boat needs load_metadata again to match the buttons to
 * its equipment. The button handlers mostly pass the press on to the boat, a menu or the info
 * stripe, and some stop the engine first. Steering, gear and panel methods called here belong to
 * the same class and share its widgets.
 */
#include "game/boat/boat_controls.h"

#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/hull.h"
#include "game/boat/pickup_sensor.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/minigame_menu.h"
#include "game/zones/pin.h"
#include "game/zones/rig.h"
#include "game/zones/rig_arm.h"
#include "game/zones/rope_controller.h"
#include "game/zones/tools.h"

namespace brinehold {

namespace {

constexpr float low_gauge = 0.15f;

// Turns a gauge red when it is nearly empty. The comparison is strict, so a fill of 0.14 is red
// and exactly 0.15 is still white.
void show_level(Image& gauge, float level) {
    gauge.set_fill(level);
    gauge.color = gauge.fill() < low_gauge ? Color::red : Color::white;
}

// Being shown and being usable are separate, so a button can stay visible but dead, as the dinghy
// button does when the davit is empty.
void offer(Control& button, bool shown, bool usable) {
    button.set_shown(shown);
    button.interactable = usable;
}

}  // namespace

void boat_controls::load_metadata() {
    const GameManager& game = *GameManager::instance;
    const boat& current = *game.current_boat;

    button_tools->set_on(false);
    button_thruster->set_on_silently(false);
    for (Ref<Object> panel : {thruster, gps, sonar, inventory}) panel->hide();
    game.rig_camera->minimap_cam->hide();
    game.rig_camera->vcam_minimap->hide();
    // The exchange empties the map's own list while its former markers are hidden, so no marker of
    // the previous boat stays listed.
    for (Ref<pin> marker : std::exchange(ui_hud::instance->map_menu->boat_markers, {})) marker->hide();

    show_equipment_buttons(current);
    show_steering_widgets();
    toggle_recalibrate();
    reset_steering();

    button_repair->set_shown(current.broken_down);
    // Any one of the three conditions takes the throttle away, but the repair button above answers
    // only to a breakdown.
    if (current.out_of_fuel || current.totaled || current.broken_down)
        disable_throttle();
    else
        throttle->show();
    load_inventory();
    current.pickup_sensor->queue_next_pin();
}

// A boat with a davit gets the dinghy button in the place of the fishing button, never both.
// Thruster and paravene appear once the boat contains them and work only while equipped, whereas
// autopilot, GPS and sonar appear only when equipped.
void boat_controls::show_equipment_buttons(const boat& current) {
    const bool has_davit = bool(current.davit_rig);
    const bool can_fish =
        !current.fishing_spots.empty() && !current.rig_pin && ui_hud::instance->menu_state != menu_state::auto_soak;
    offer(*button_dinghy, has_davit, bool(current.stored_boat));
    offer(*button_fishing, !has_davit, can_fish);
    update_tools_button(current);

    offer(*button_thruster, current.contains_gear(gear_type::thruster), current.gear_equipped(gear_type::thruster));
    offer(*button_paravene, current.contains_gear(gear_type::paravene), current.gear_equipped(gear_type::paravene));
    button_auto_pilot->set_shown(current.gear_equipped(gear_type::auto_pilot));

    const bool has_gps = current.gear_equipped(gear_type::gps), has_sonar = current.gear_equipped(gear_type::sonar);
    offer(*button_gps, has_gps, has_gps);
    offer(*button_sonar, has_sonar, has_sonar);
    button_inventory->show();
}

// Tools need gear in storage and nothing being towed or half laid. Trolling blocks them too,
// except on a boat with a davit. This runs on every update, so its answer replaces whatever
// enable_tools or disable_tools last set on the button.
void boat_controls::update_tools_button(const boat& current) {
    const bool has_gear = !current.gear_inventory.empty();
    button_tools->interactable = has_gear && !current.has_gear_out() && (current.davit_rig || !current.trolling);
    if (!button_tools->interactable) button_tools->set_on(false);
}

void boat_controls::on_update() {
    // The methods called below use the current boat without testing it, so this check has to stay
    // first.
    if (!GameManager::instance->current_boat) return;
    steer();
    if (auto_piloting) run_auto_pilot();
    // Goes before the tools button because it may drop the far end of a line that has run out,
    // which changes whether gear is still out.
    update_gear_out();
    update_tools_button(*GameManager::instance->current_boat);
    if (notification->shown() && notification_type == notification_type::dock) check_docking();
    if (gear->shown()) update_gear_gauge();
    update_gauges();
    update_side_panels();
    offer_tapped_boat();
}

void boat_controls::update_gauges() {
    const boat& current = *GameManager::instance->current_boat;
    // Going astern gives a negative speed, so -3.2 knots is shown as 3.2.
    speed->text = format_fixed(std::abs(current.controller->speed_knots()), 1);
    // Fuel is turned into a share of the tank: 300 of 2400 metres gives 0.125, which shows red.
    // Hull health is already such a share.
    show_level(*fuel_guage, current.current_fuel_capacity / current.fuel_capacity);
    show_level(*hull_guage, current.current_hull_health);
    ref_slider_monitor->set_value(rudder);
}

void boat_controls::offer_tapped_boat() {
    const std::vector<Touch>& touches = input().touches();
    // Only the moment when a lone finger lands counts, so holding, dragging or a touch with two
    // fingers opens nothing.
    if (touches.size() != 1 || touches[0].phase != TouchPhase::began) return;
    // A finger on a button is not aimed at whatever sails behind it.
    Control* under_finger = scene().system<Canvas>().control_at(touches[0].position);
    // A PointerArea is let through, so a tap on one can still reach a boat behind it. Any other
    // control keeps the tap to itself.
    if (under_finger && !dynamic_cast<PointerArea*>(under_finger)) return;

    const Ray ray = GameManager::instance->rig_camera->root_cam->screen_ray(touches[0].position);
    const auto hit = physics().raycast(ray, Physics::unlimited, layermask);
    if (const Ref<boat> tapped = hit ? boat_of(*hit->collider) : nullptr)
        ui_hud::instance->info_stripe->open_switch_boat(*tapped);
}

void boat_controls::toggle_lights(bool on) {
    boat& current = *GameManager::instance->current_boat;
    on ? current.force_lights_on() : current.force_lights_off();
}

void boat_controls::enable_lights() { button_light->set_on(true); }

void boat_controls::disable_lights() { button_light->set_on(false); }

void boat_controls::toggle_tools(bool on) {
    ui_hud::instance->tools->set_shown(on);
    // The panel reloads each time it opens, so it reflects the gear held at that moment.
    if (on) ui_hud::instance->tools->load_metadata();
}

void boat_controls::enable_tools() {
    button_tools->interactable = true;
    button_tools->set_on(false);
}

void boat_controls::disable_tools() {
    button_tools->interactable = false;
    ui_hud::instance->tools->hide();
}

void boat_controls::toggle_paravene(bool lowered) {
    // The button stays dead until enable_paravene is called, so the order cannot be reversed
    // halfway. Lowering is one call on the rig, while raising is ordered separately for each arm's
    // rope.
    button_paravene->interactable = false;
    rig& booms = *GameManager::instance->current_boat->secondary_rig->rig;
    if (lowered) return booms.lower();
    booms.arm_left->rope_controller->raise();
    booms.arm_right->rope_controller->raise();
}

void boat_controls::enable_paravene() { button_paravene->interactable = true; }

void boat_controls::toggle_camera_mode() { GameManager::instance->rig_camera->toggle_camera_mode(); }

void boat_controls::toggle_map() {
    // A line still being laid gets its far end dropped here before the map opens. If the spot is
    // refused, the line stays in hand and the map opens all the same.
    if (drop_line->shown()) toggle_drop_line();
    gps->hide();
    force_throttle(0);
    SaveManager::instance->save_progress();

    ui_hud& hud = *ui_hud::instance;
    // Recorded before the switch, so it holds the menu that was open when the map was asked for.
    hud.gameplay_menu_state = hud.menu_state;
    hud.switch_menu(menu_state::map);
}

void boat_controls::toggle_radio() {
    AudioManager::instance->Play("fx_radio");
    force_throttle(0);
    ui_hud::instance->info_stripe->open_radio_menu();
}

void boat_controls::toggle_repair() { open_minigame(minigame_type::repair); }

void boat_controls::open_minigame(minigame_type job) {
    // The job is set before the menu opens, so the menu can find it. Repairing, hauling a line and
    // checking a net all come through here.
    ui_hud::instance->minigame_menu->minigame_type = job;
    ui_hud::instance->switch_menu(menu_state::minigame_menu);
}

void boat_controls::toggle_dinghy() { ui_hud::instance->switch_menu(menu_state::dinghy_menu); }

void boat_controls::toggle_drone() {
    if (SaveManager::instance->drone_unlocked)
        ui_hud::instance->switch_menu(menu_state::drone);
    else
        ui_hud::instance->info_stripe->open_drone_purchase();
}

}  // namespace brinehold
