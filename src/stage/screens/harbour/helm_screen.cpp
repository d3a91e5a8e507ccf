/*
 * Builds the helm, the controls with which a boat is steered, throttled, anchored and worked.
 * build_helm puts one page on the HUD layer and passes it, with the shared boat_controls, to a
 * builder for each region; the builders store their widgets there and presses go back to it
 * through BIND. What must follow the boat is polled by every_frame and show_while, whose lambdas
 * look the current boat up on each run and so survive a change of boat. Some of them read fields
 * that later builders fill, so the page must be complete before they first run.
 */
#include <cmath>
#include <utility>

#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/compass.h"
#include "game/zones/tools.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/harbour/harbour.h"
#include "stage/screens/hints.h"
#include "stage/screens/hud_tiles.h"

namespace brinehold {

namespace {

constexpr float edge = theme::margin;
constexpr float thumb_button = 92;
/// The corner that holds the throttle, the thrusters or the repair button.
constexpr Vec2 throttle_size{88, 224};
/// A lever let go this near to neutral drops into it.
constexpr float neutral_detent = 0.12f;
/// Turns of the wheel from amidships to hard over.
constexpr float wheel_lock = 4.0f / 3;
/// Knots above which the anchor cannot be dropped.
constexpr float fastest_anchoring = 5;

// Neither pointer is checked, so a game manager and a current boat must exist whenever this is
// called. Call it afresh instead of keeping the reference, which would go on naming the old boat
// after a change.
boat& current_boat() { return *GameManager::instance->current_boat; }

/// A round button that acts for as long as it is held.
Part<Button> held_button(Panel parent, Sprite symbol, Action<> press, Action<> release) {
    // The name is read from press here, before press is moved into the handler below.
    const auto button = parent.hud_button(symbol, "", {}).named(press.name);
    // Drops the empty click action given to hud_button, so that the button works through press and
    // release alone.
    button->on_click.clear();
    button->on_press.add(std::move(press));
    button->on_release.add(std::move(release));
    return button;
}

void build_arrows(Panel corner, boat_controls& helm) {
    const Panel arrows = corner.row(14).at(Anchor::bottom_left);
    const auto left = held_button(arrows, icon::chevron_left, BIND(helm, throttle_left), BIND(helm, throttle_straight));
    const auto right =
        held_button(arrows, icon::chevron_right, BIND(helm, throttle_right), BIND(helm, throttle_straight));
    left.size(thumb_button, thumb_button).keys({Key::a, Key::left});
    right.size(thumb_button, thumb_button).keys({Key::d, Key::right});

    // Rolling from one arrow onto the other must not leave the rudder amidships.
    for (const auto& [lifted, other] : {std::pair(left, right), std::pair(right, left)})
        lifted->on_release.add([other = Ref(*other)] {
            // This handler is added after the one for throttle_straight and relies on running
            // after it. With left held, right pressed and left then lifted, the rudder is first
            // set straight and then put over again by repeating the press of the right arrow.
            if (other->pressed()) other->on_press();
        });
    helm.arrows = arrows;
}

void build_wheel(Panel corner, boat_controls& helm) {
    const Panel wheel = corner.box("wheel").size(168, 168).at(Anchor::bottom_left);
    wheel.shape(theme::glass.with_alpha(0.55f), 1000);
    const Panel face = wheel.picture(art::ship_wheel()).color(theme::foam).stretch(8);
    // The brass mark is a child of the face, so it turns with the wheel and shows how far it is
    // from upright.
    face.shape(theme::brass, 1000).size(14, 14).at(Anchor::top);

    Knob& knob = wheel.add<Knob>();
    knob.face = face;
    // The knob counts turns about a midpoint of 2, which is amidships. With a lock of 4/3 it runs
    // from 2 - 1.33 = 0.67 to 2 + 1.33 = 3.33, so whatever reads it has to take off the 2 first.
    knob.min_value = 2 - wheel_lock;
    knob.max_value = 2 + wheel_lock;
    knob.set_value_silently(2);
    knob.less_keys = {Key::a, Key::left};
    knob.more_keys = {Key::d, Key::right};
    knob.key_speed = 4;
    knob.on_change.add(BIND(helm, update_steering));
    helm.knob = knob;
    helm.wheel = wheel;
}

// Arrows, wheel and tilt button stand in the same bottom left corner, and arrows and wheel take
// the same keys, so they are ways of steering to choose between. tilt_assisted is raised by the 92
// of a thumb button and a gap, which leaves the place under it free for the arrows.
void build_steering(Panel page, boat_controls& helm) {
    const Panel corner = page.box("steering").stretch(edge);
    build_arrows(corner, helm);
    build_wheel(corner, helm);
    helm.tilt_icon = corner.hud_button(icon::screen_rotation, "Level tilt", BIND(helm, toggle_recalibrate))
                         .size(thumb_button, thumb_button)
                         .at(Anchor::bottom_left);
    helm.tilt_assisted = corner.hud_button(icon::screen_rotation, "Level tilt", BIND(helm, toggle_recalibrate))
                             .at(Anchor::bottom_left, {0, thumb_button + theme::gap});
}

void build_throttle(Panel page, boat_controls& helm) {
    const Panel quadrant = page.glass().gap(0).padding(0, 8).size(throttle_size.x, throttle_size.y);
    helm.throttle = quadrant.at(Anchor::bottom_right, {edge, edge});
    quadrant.overline("AHEAD").color(theme::kelp).centred();
    const auto lever = quadrant.vertical_slider(BIND(helm, set_throttle)).width(throttle_size.x);
    quadrant.overline("ASTERN").color(theme::coral).centred();

    // The line marks neutral at the middle of the lever's travel. As the first sibling it is drawn
    // behind the handle.
    const Panel neutral = lever.shape(theme::mist, 1).size(48, 2).at(Anchor::centre);
    neutral.object().set_sibling_index(0);
    lever->fill->hide();
    lever->handle->size = {62, 30};
    // Just the lower limit is set. The neutral line stands for 0 as long as the upper limit is 1,
    // the mirror of this one.
    lever->min_value = -1;
    lever->less_keys = {Key::s, Key::down};
    lever->more_keys = {Key::w, Key::up};
    lever->on_release.add([slider = Ref(*lever)] {
        // A lever let go at 0.1 or -0.1 goes to 0, while one at 0.2 stays where it is. set_value
        // is used and not set_value_silently, so that the helm hears of the change. The hints
        // compare the value with exactly 0 and count on this.
        if (std::abs(slider->value()) < neutral_detent) slider->set_value(0);
    });
    helm.slider = lever;
}

/// What stands in the throttle's place when the boat cannot go on.
void build_remedies(Panel page, boat_controls& helm) {
    const Panel corner = page.column(theme::padding).width(throttle_size.x).at(Anchor::bottom_right, {edge, edge});
    const auto add_remedy = [&](Sprite symbol, std::string trouble, Action<> remedy) {
        return corner.hud_button(symbol, std::move(trouble), std::move(remedy), Tone::primary)
            .size(throttle_size.x, throttle_size.x);
    };
    // A wrecked boat with a dry tank would meet both conditions, so fuel gives way to the wreck
    // and one button shows. Both lead to the radio.
    show_while(add_remedy(icon::gas_station, "Out of fuel", BIND(helm, toggle_radio)),
               [] { return current_boat().out_of_fuel && !current_boat().totaled; });
    show_while(add_remedy(icon::shield, "Hull wrecked", BIND(helm, toggle_radio)),
               [] { return current_boat().totaled; });
    // This button has no condition of its own here; button_repair is the handle for showing and
    // hiding it.
    helm.button_repair = add_remedy(icon::wrench, "Repair engine", BIND(helm, toggle_repair)).keys({Key::enter});
}

// The pad takes the same corner and inset as the throttle and starts hidden, so the two are to be
// swapped, not shown together. Each button's release calls the straight of its own end, so bow and
// stern can be worked at the same time: lifting Z ends the bow's push and leaves V's alone.
void build_thrusters(Panel page, boat_controls& helm) {
    const Panel pad = page.glass().gap(4).padding(6, 8).width(128).hidden();
    pad.overline("BOW").centred();
    const Panel bow = pad.row();
    held_button(bow, icon::chevron_double_left, BIND(helm, bow_left), BIND(helm, bow_straight))
        .size(54, 54)
        .keys({Key::z});
    held_button(bow, icon::chevron_double_right, BIND(helm, bow_right), BIND(helm, bow_straight))
        .size(54, 54)
        .keys({Key::x});
    const Panel stern = pad.row();
    held_button(stern, icon::chevron_double_left, BIND(helm, stern_left), BIND(helm, stern_straight))
        .size(54, 54)
        .keys({Key::v});
    held_button(stern, icon::chevron_double_right, BIND(helm, stern_right), BIND(helm, stern_straight))
        .size(54, 54)
        .keys({Key::b});
    pad.overline("STERN").centred();
    helm.thruster = pad.at(Anchor::bottom_right, {edge, edge});
}

// Icon and name have fixed widths, so the bars of fuel and hull start at the same place and can be
// compared. The bar is returned for the caller to keep as its gauge.
Part<Image> add_level(Panel levels, Sprite symbol, std::string name) {
    const Panel line = levels.row(6).height(18);
    line.icon(symbol, 16).color(theme::mist);
    line.overline(std::move(name)).width(44);
    return line.bar(Color::white, 8);
}

void build_instruments(Stage& stage, Panel page, boat_controls& helm) {
    const Panel dash = page.glass().gap(4).width(264).at(Anchor::bottom, {0, edge});
    // The gear window opens in its place.
    show_while(dash, [&window = stage.single<tools>()] { return !window.shown(); });
    const Panel readings = dash.row(10).height(48);
    const Panel log = readings.column(0).width(64);
    helm.speed = log.text("0.0", {Font::bold, 26, theme::foam}).centred().height(30);
    log.overline("KNOTS").centred().height(18);
    const Panel levels = readings.column(4).pack(Pack::centre);
    helm.fuel_guage = add_level(levels, icon::gas_station, "FUEL");
    helm.hull_guage = add_level(levels, icon::shield, "HULL");

    // The rudder indicator only reports, so its slider is on a rectangle that no finger can land on.
    const Panel scale = dash.shape(theme::abyss, 2).height(4);
    scale.shape(theme::line).size(2, 8);
    Slider& indicator = scale.box("rudder indicator").size(0.01f, 0.01f).add<Slider>();
    indicator.interactable = false;
    indicator.min_value = -1;
    // Track and handle are given by hand because the slider's own rectangle, 0.01 across, has no
    // length to travel. The handle moves along the scale instead, from -1 at one end, with 0 at
    // the small mark in the middle.
    indicator.track = scale;
    indicator.handle = scale.shape(theme::brass, 3).size(14, 6).rect();
    helm.ref_slider_monitor = indicator;
}

void build_top_row(Panel page, boat_controls& helm) {
    const Panel bar = page.row().at(Anchor::top_left, {edge, edge});
    bar.hud_button(icon::map, "Map", BIND(helm, toggle_map)).keys({Key::m});
    helm.button_radio = bar.hud_button(icon::radio_handheld, "Radio", BIND(helm, toggle_radio)).keys({Key::r});
    bar.hud_button(icon::camera_switch, "View", BIND(helm, toggle_camera_mode)).keys({Key::c});
    // A tap goes to toggle_lights, but the state shown is settled below, where enable_lights or
    // disable_lights is called on every frame. Both must therefore bear being repeated without a
    // further effect.
    helm.button_light = bar.hud_toggle(icon::lightbulb, "Lights", BIND(helm, toggle_lights)).keys({Key::l});
    // Loading a boat lights it by the weather, whatever the switch says.
    every_frame(bar, [&helm] { current_boat().lights_on() ? helm.enable_lights() : helm.disable_lights(); });
    bar.hud_button(icon::quadcopter, "Drone", BIND(helm, toggle_drone));

    // The compass reads the bow, not the follow camera, which swings round after a turn and would show it going on.
    const auto dial = build_compass(page).at(Anchor::top, {0, edge});
    // The target is set on each frame, so the compass moves to the new boat when the current one
    // changes.
    every_frame(dial, [&compass = *dial] { compass.target = current_boat().object(); });
    constexpr float below_the_compass = 84;
    const Panel notice = page.pill().height(28).at(Anchor::top, {0, below_the_compass});
    // Lets touches on the notice through to what lies behind it.
    notice->blocks_pointer = false;
    // The text starts hidden and the pill follows it, so showing or hiding the text is enough.
    helm.auto_pilot_prompt = notice.text("", {Font::bold, theme::least_type, theme::brass}).fit().hidden();
    show_while(notice, [&helm] { return helm.auto_pilot_prompt->shown(); });
    // Below the prompt, which stands in the same place, while a prompt asks for a tap.
    every_frame(notice, [&helm, notice] {
        // The notification is tested for null because build_prompt fills it later than this
        // builder runs.
        const bool prompted = helm.notification && helm.notification->active();
        const float inset = below_the_compass + (prompted ? helm.notification->get<Rect>().size.y + theme::gap : 0);
        // Position counts upwards from the top anchor, whereas at() takes an inset, hence the
        // minus sign. With the prompt up, which is 54 high, the notice lies 84 + 54 and a gap
        // below the top; otherwise it lies at 84.
        notice.rect().position.y = -inset;
    });
}

void build_anchor_switch(Panel buttons, boat_controls& helm) {
    const auto anchor = buttons.hud_toggle(icon::anchor, "Anchor", [&helm](bool down) {
        if (!down) return current_boat().anchor_unlock();
        // The throttle goes to zero before the anchor is locked. Left open, it would count as
        // power in the check below, and the switch would show off although the anchor was down.
        helm.force_throttle(0);
        current_boat().anchor_lock();
    });
    helm.button_anchor = anchor.named("anchor_lock").keys({Key::n});
    // The side panels open over it.
    show_while(anchor, [&helm] { return helm.button_inventory->shown(); });
    // The switch is set from the boat on each frame, so a tap is a request and what it shows is
    // the boat's real state. An anchored boat with throttle or a thruster on shows as not
    // anchored.
    every_frame(buttons, [&helm] {
        const Ship& ship = *current_boat().controller;
        const bool under_power =
            ship.input.throttle != 0 || ship.input.bow_thruster != 0 || ship.input.stern_thruster != 0;
        helm.button_anchor->set_on(current_boat().anchored() && !under_power);
        // The speed is taken without its sign, so going astern counts too: at -6 knots the switch
        // is dead, at 4.9 it works. This bars raising the anchor as well as dropping it.
        helm.button_anchor->interactable = std::abs(ship.speed_knots()) < fastest_anchoring;
    });
}

void build_actions(Stage& stage, Panel page, boat_controls& helm) {
    const Panel corner = page.column().at(Anchor::bottom_right, {148, edge}).width(300);
    const Panel switches = corner.row().height(64).pack(Pack::end);
    helm.button_paravene = switches.hud_toggle(icon::scale_balance, "Paravene", BIND(helm, toggle_paravene));
    helm.button_auto_pilot =
        switches.hud_toggle(icon::navigation, "Autopilot", BIND(helm, toggle_auto_pilot)).keys({Key::p});
    helm.button_thruster = switches.hud_toggle(icon::fan, "Thrusters", BIND(helm, toggle_thrusters)).keys({Key::t});
    // The gear's card, while gear is chosen, reaches under the first of three switches: they rise above it.
    const Panel lift = corner.box("lift").height(48);
    // Showing this empty box, 48 high, between the two rows pushes the switches up. The test
    // compares horizontal edges alone, so raising the row cannot change its answer and make it
    // flicker. Hidden switches are passed over, and without an active gear card the row stays
    // down.
    show_while(lift, [&window = stage.single<tools>(), switches] {
        const Object* card = window.gear_window.get();
        if (!card || !card->active()) return false;
        const float card_right = card->get<Rect>().screen_area().max.x;
        for (const Object* button : switches.object().children())
            if (button->active() && button->get<Rect>().screen_area().min.x < card_right) return true;
        return false;
    });

    const Panel work = corner.row().height(80).pack(Pack::end);
    helm.button_tools = work.hud_toggle(art::trap(), "Gear", BIND(helm, toggle_tools)).size(80, 80).keys({Key::g});
    // Fish goes straight to rig_fishing and not through boat_controls. It shares the key F with
    // Dinghy, so just one of the two should be on the screen at a time.
    helm.button_fishing = work.hud_button(art::rod(), "Fish", BIND(stage.single<rig_fishing>(), open), Tone::primary)
                              .size(80, 80)
                              .keys({Key::f});
    helm.button_dinghy = work.hud_button(art::boat(), "Dinghy", BIND(helm, toggle_dinghy)).size(80, 80).keys({Key::f});
}

void build_hints(Stage& stage, Panel page, boat_controls& helm) {
    const Panel hints = page.column().at(Anchor::bottom, {0, 112});
    show_while(hints, [&window = stage.single<tools>()] { return !window.shown(); });
    // The radio and the chart put the lever in its notch wherever the boat is: out of harbour this would mislead.
    add_beginners_hint(hints, icon::speedometer, "Push the lever ahead to leave harbour", [&helm] {
        return helm.slider->value() == 0 && current_boat().current_fish_value == 0 && lies_at_a_berth();
    });
    // This hint needs the lever in neutral, a place outside the calm zone and no gear card on
    // show. It also needs a catch worth something or an entry in pin_list; with neither, the map
    // would have nothing to lead to.
    add_beginners_hint(hints, icon::map, "The map shows the way to your floats and home",
                       [&helm, &rig = stage.single<rig_camera>()] {
                           const boat& own = current_boat();
                           return !rig.calm_zone && helm.slider->value() == 0 && !helm.gear->shown() &&
                                  (own.current_fish_value > 0 || !own.pin_list.empty());
                       });
}

}  // namespace

void build_helm(Stage& stage) {
    boat_controls& helm = stage.single<boat_controls>();
    const Panel page = screen(helm, ScreenLayer::hud);
    helm.layermask = stage.scene().layer_mask({"boat"});
    // The two touch areas are added before the controls, so that the buttons lie over them and get
    // the touch first.
    helm.touchbox = add_orbit_area(page);
    helm.camera_pan_touchbox = add_pan_area(stage, page);

    build_top_row(page, helm);
    build_steering(page, helm);
    build_instruments(stage, page, helm);
    build_actions(stage, page, helm);
    build_throttle(page, helm);
    build_thrusters(page, helm);
    build_remedies(page, helm);
    build_hints(stage, page, helm);
    // The anchor switch joins the row first, then sonar, GPS and hold. The panels are built last
    // of all, so that they open over this row.
    const Panel buttons = page.row().at(Anchor::top_right, {edge, edge});
    build_anchor_switch(buttons, helm);
    build_helm_panels(stage, page, buttons);
}

}  // namespace brinehold
