/*
 * Builds the controls for flying the drone: two sticks, a bar of view buttons and a prompt for
 * treasure. Each stick is a pair, one resting in its corner and one that appears where the thumb
 * lands, and both report to the same steering method, so drone_controls cannot tell them apart.
 * Touch areas for the camera cover the page as well.
 */
#include <utility>

#include "engine/widgets/widgets.h"
#include "game/boat/drone_controls.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touch_ring.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

/// A corner in which a stick springs up under the thumb. Gives the stick that rests there, which takes the keys.
Joystick& add_stick(Panel page, Anchor corner, std::string caption, const Action<Vec2>& steer) {
    const Panel area = page.box("stick area").size(340, 300).at(corner);
    const auto resting = area.joystick(132).at(corner, {36, 44});
    // The action goes to two sticks, so it is copied here and not moved.
    resting->on_change.add(steer);
    resting.badge(std::move(caption), theme::glass).at(Anchor::bottom, {0, -30});

    // A child of the page and not of the corner area, so it can be placed under the thumb without
    // regard to the area's layout.
    const auto floating = page.joystick(132).hidden();
    floating->on_change.add(steer);
    touch_ring& ring = floating.add<touch_ring>();
    ring.joystick = floating;
    ring.rt = floating.rect();
    // Only one stick of the pair is on show: the resting one steps aside while the ring is up.
    show_while(resting, [&ring] { return !ring.shown(); });
    area.add<PointerArea>().on_down.add(BIND(ring, register_touch));
    return *resting;
}

// Mind the order, left, right, down, up: the left stick's keys are passed as A, D, S, W.
void give_keys(Joystick& stick, Key left, Key right, Key down, Key up) {
    stick.left_keys = {left};
    stick.right_keys = {right};
    stick.down_keys = {down};
    stick.up_keys = {up};
}

}  // namespace

void build_drone_controls(Stage& stage) {
    drone_controls& drone = stage.single<drone_controls>();
    const Panel page = screen(drone, ScreenLayer::hud);
    drone.touchbox = add_orbit_area(page);
    drone.camera_pan_hitbox = add_pan_area(stage, page);

    give_keys(add_stick(page, Anchor::bottom_left, "FLY", BIND(drone, set_left_stick)), Key::a, Key::d, Key::s, Key::w);
    give_keys(add_stick(page, Anchor::bottom_right, "CLIMB AND TURN", BIND(drone, set_right_stick)), Key::left,
              Key::right, Key::down, Key::up);

    const Panel bar = page.row().at(Anchor::top_left, Vec2{theme::margin});
    bar.hud_button(icon::arrow_left, "Boat", BIND(stage.single<ui_hud>(), back)).keys({Key::back});
    bar.hud_button(icon::camera_switch, "View", BIND(stage.single<rig_camera>(), toggle_camera_mode)).keys({Key::c});
    bar.hud_toggle(
           icon::eye_off, "Hide",
           [drone = Ref(drone)](bool hidden) { hidden ? drone->make_drone_invisible() : drone->make_drone_visible(); })
        .named("hide_drone");

    // Starts hidden; drone_controls brings it up through this handle when there is a chest to
    // take.
    drone.treasure_prompt = page.primary_button(art::chest(), "Take the chest", BIND(drone, toggle_chest))
                                .keys({Key::space, Key::e})
                                .at(Anchor::bottom, {0, 60})
                                .pops_up()
                                .hidden();
}

}  // namespace brinehold
