/*
 * Turns the wheel, the arrows, the device's tilt and the throttle widgets into the input of the
 * current boat's ship. Widgets store their value in rudder, and steer() combines it with the tilt
 * according to the mode in the settings. The automatic pilot writes the same ship rudder directly,
 * so whichever of steer() and run_auto_pilot() runs later decides the course.
 */
#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_rules.h"
#include "game/boat/waypoint.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

constexpr float wheel_amidships = 2, rudder_per_turn = 0.75f;
constexpr float tilt_gain = 1.618f;
constexpr float arrival_radius = 50;

// Dereferences the current boat unchecked. Of the callers here only set_throttle() tests for one
// first, so the others need a boat to be current.
ShipInput& ship_input() { return GameManager::instance->current_boat->controller->input; }

// Read afresh on each call, so a changed setting takes effect at once. The saved index is cast as
// it is and must therefore match the order of the enum.
SteeringMode steering_mode() { return SteeringMode(SaveManager::instance->controls_index); }

/// Without a sensor, the steering keys stand for leaning the device hard over.
float tilt_from_keys() {
    // Holding the letter and the arrow of one side still gives 0.4, and holding both sides cancels
    // to 0.
    const auto lean = [](Key letter, Key arrow) { return input().held(letter) || input().held(arrow) ? 0.4f : 0; };
    return lean(Key::d, Key::right) - lean(Key::a, Key::left);
}

}  // namespace

void boat_controls::show_steering_widgets() {
    const SteeringMode mode = steering_mode();
    // Assisted tilt needs the arrows too, because steer() adds half of rudder to the tilt in that
    // mode.
    arrows->set_shown(mode == SteeringMode::arrows || mode == SteeringMode::tilt_assisted);
    wheel->set_shown(mode == SteeringMode::wheel);
    tilt_assisted->set_shown(mode == SteeringMode::tilt_assisted);
    tilt_icon->set_shown(mode == SteeringMode::tilt);
}

void boat_controls::steer() {
    // Tilt is measured from the pose stored by toggle_recalibrate(), so holding the device in that
    // pose steers straight ahead.
    currentAcceleration = input().acceleration() - initialAcceleration;
    if (!input().has_tilt_sensor()) currentAcceleration.x = tilt_from_keys();
    side_tilt = tilt_gain * currentAcceleration.x;
    switch (steering_mode()) {
        case SteeringMode::arrows:
        case SteeringMode::wheel: ship_input().rudder = rudder; break;
        case SteeringMode::tilt_assisted:
            // Tilt and rudder get half of the range each, so the sum stays within -1 to 1 as long
            // as rudder does. A key held gives 0.4 * 1.618 = 0.647, which is cut to 0.5.
            side_tilt = std::clamp(side_tilt, -0.5f, 0.5f);
            ship_input().rudder = side_tilt + 0.5f * rudder;
            break;
        case SteeringMode::tilt:
            // The gain is applied a second time here, as tilt is the only source of rudder. A key
            // held gives 0.4 * 1.618 * 1.618 = 1.047, cut to 1, which is full rudder.
            side_tilt = std::clamp(tilt_gain * side_tilt, -1.0f, 1.0f);
            ship_input().rudder = side_tilt;
            break;
    }
}

void boat_controls::toggle_recalibrate() { initialAcceleration = currentAcceleration = input().acceleration(); }

// Sets the fields as well as the widgets, so the outcome does not hang on the widgets calling
// back.
void boat_controls::reset_steering() {
    button_auto_pilot->set_on(false);
    auto_piloting = false;
    knob->set_value(wheel_amidships);
    rudder = 0;
}

// The knob counts in turns with 2 as the middle: 2 gives 0, 3 gives 0.75 and 1 gives -0.75.
void boat_controls::update_steering(float turns) { rudder = (turns - wheel_amidships) * rudder_per_turn; }

void boat_controls::set_throttle(float lever) {
    if (GameManager::instance->current_boat) ship_input().throttle = lever;
}

// Moves the slider along with the engine, so that the lever on screen cannot disagree with the
// ship's throttle.
void boat_controls::force_throttle(float lever) {
    set_throttle(lever);
    slider->set_value(lever);
}

void boat_controls::disable_throttle() {
    throttle->hide();
    thruster->hide();
    button_thruster->interactable = false;
    force_throttle(0);
}

void boat_controls::toggle_thrusters(bool on) {
    // The lever is about to be hidden, so the throttle is brought to zero while it can still be
    // set to match.
    if (on) force_throttle(0);
    throttle->set_shown(!on);
    thruster->set_shown(on);
}

// For both thrusters -1 is left, 1 is right and 0 stops. Each has its own input, so bow and stern
// can push in opposite directions.
void boat_controls::bow_left() { ship_input().bow_thruster = -1; }
void boat_controls::bow_right() { ship_input().bow_thruster = 1; }
void boat_controls::bow_straight() { ship_input().bow_thruster = 0; }
void boat_controls::stern_left() { ship_input().stern_thruster = -1; }
void boat_controls::stern_right() { ship_input().stern_thruster = 1; }
void boat_controls::stern_straight() { ship_input().stern_thruster = 0; }

void boat_controls::toggle_auto_pilot(bool on) {
    auto_piloting = on;
    auto_pilot_prompt->set_shown(on);
    if (!on) return;
    // The text is chosen once, at switching on. run_auto_pilot() shows this same text again when
    // it gives up for want of a waypoint.
    auto_pilot_prompt->text = ui_hud::instance->map_menu->waypoint_auto_pilot
                                  ? "TRACKING TOWARDS WAYPOINT"
                                  : "NO WAYPOINT DETECTED. GO TO THE MAP TO SET YOUR TARGET.";
}

void boat_controls::run_auto_pilot() {
    const Ref<waypoint> destination = ui_hud::instance->map_menu->waypoint_auto_pilot;
    if (!destination) {
        // The prompt goes with the switch before anyone can read it.
        ui_hud::instance->overlay->fade(auto_pilot_prompt->text);
        return button_auto_pilot->set_on(false);
    }

    const boat& current = *GameManager::instance->current_boat;
    auto_pilot_direction = destination->pin->object().position() - current.object().position();
    prev_auto_pilot_target_angle = auto_pilot_target_angle;
    auto_pilot_target_angle = bearing_error(auto_pilot_direction, current.object().forward());

    // Stopping the swing as the bow crosses the course keeps it from weaving.
    const bool crossed = (prev_auto_pilot_target_angle >= 0) != (auto_pilot_target_angle >= 0);
    // A change of sign between two calls means that the bow has passed the course: from 3 to -2 it
    // has, from 5 to 3 it has not. Zero counts with the positive side.
    if (crossed) current.rb->angular_velocity.y = 0;
    ship_input().rudder = crossed ? 0 : auto_pilot_rudder(auto_pilot_target_angle);

    if (length(auto_pilot_direction) < arrival_radius) {
        button_auto_pilot->set_on(false);
        ui_hud::instance->overlay->fade("DESTINATION REACHED");
    }
}

}  // namespace brinehold
