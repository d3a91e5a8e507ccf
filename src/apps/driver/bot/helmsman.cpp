/*
 * Steers by holding an arrow until the bow is within a few degrees of the mark, and checks the
 * course again as `keep_watch` repeats the step. `steer_for` carries the passages, and its callers
 * decide what counts as arrival. The lever's last setting is kept so that it can be restored after
 * a breakdown, and the berth's place so that the boat can find its way back. `leave_harbour`
 * therefore has to come before `return_to_harbour`.
 */
#include "apps/driver/bot/helmsman.h"

#include <algorithm>
#include <cmath>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "engine/physics/ship.h"
#include "engine/widgets/controls.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_rules.h"
#include "game/ui/ui_hud.h"
#include "game/zones/minigame_menu.h"

namespace brinehold {

namespace {

/// Berths open to the south. From a berth: where the boat lines up with it, and where the open sea begins.
constexpr Vec2 approach{100, 0}, offing{350, 0};
constexpr float docking_lever = 0.5f;
/// Degrees off course that are not worth correcting.
constexpr float course_tolerance = 5;
constexpr float longest_passage_seconds = 1800;

float turn_radius() { return own_boat().controller->handling.turn_radius; }

/// The arrow to hold, if any.
std::string arrow_towards(Vec2 target) {
    const Vec2 course = target - read_boat().position;
    // The height is taken out of the heading, so that pitching in the waves does not count as
    // being off course. A positive error is put right by turning left.
    const float error = bearing_error({course.x, 0, course.y}, own_boat().object().forward() * Vec3{1, 0, 1});
    // A boat would circle a mark inside its turning circle for ever, so it stands on until it has room.
    const bool too_close = glm::length(course) < 2 * turn_radius() * std::sin(glm::radians(std::abs(error)));
    // With a turning radius of 50 m, a mark 90 degrees off is too close within 100 m, and one 30
    // degrees off within 50 m. No arrow is held then, and the boat runs straight on.
    if (too_close || std::abs(error) < course_tolerance) return "";
    return error > 0 ? "throttle_left" : "throttle_right";
}

}  // namespace

void Helmsman::set_lever(float value) {
    clear_interruptions(player_);
    const Area groove = ui_hud::instance->boat_controls->slider->track->screen_area();
    // 0 is the middle of the groove and 1 or -1 an end of it. In a groove 200 high, 0.5 lies 50
    // from the middle.
    const Vec2 notch = groove.centre() + Vec2{0, value * groove.size().y / 2};
    // The drag is given as an offset from where the handle is now, so it works from whatever
    // setting the lever had.
    player_.drag("set_throttle", notch - player_.locate("set_throttle"), 0.1f);
    lever_ = value;
}

void Helmsman::steer_for(Vec2 target, const std::function<bool()>& arrived) {
    Thumb thumb(player_);
    const auto steer = [&] {
        // A breakdown is dealt with before anything else. The thumb lets go of the arrow first,
        // the wheel is played to its end, and the lever goes back to its last setting.
        if (ui_hud::instance->boat_controls->button_repair->shown()) {
            thumb.rest_on("");
            player_.tap("toggle_repair");
            work_the_wheel();
            set_lever(lever_);
        }
        if (arrived()) return true;
        thumb.rest_on(arrow_towards(target));
        return false;
    };
    keep_watch(player_, "the boat to arrive", steer, longest_passage_seconds);
}

void Helmsman::steer_to(Vec2 target) {
    // A boat cannot be sure of touching an exact point, so passing within its turning radius, or
    // 20 m if that is more, is enough.
    const float near = std::max(20.0f, turn_radius());
    steer_for(target, [&] { return glm::distance(read_boat().position, target) < near; });
}

void Helmsman::stop() {
    set_lever(0);
    keep_watch(player_, "the boat to stop", [] { return read_boat().knots < 1.5f; });
}

void Helmsman::leave_harbour() {
    press(player_, "deploy");
    // The docking run steers by this place, so it is noted before the boat moves off.
    berth_ = read_boat().position;
    set_lever(1);
    steer_to(berth_ + offing);
}

void Helmsman::return_to_harbour() {
    set_lever(1);
    steer_to(berth_ + offing);
    // Coming in by way of the offing and then the approach lines the boat up with the berth before
    // it slows down.
    steer_to(berth_ + approach);
    set_lever(docking_lever);
    // The game's own prompt decides the arrival, not a distance, because the next step has to
    // press it.
    steer_for(berth_, [&] { return player_.shows("Tap to dock boat."); });
    press(player_, "toggle_notification");
}

void Helmsman::work_the_wheel() {
    const minigame_menu& wheel = *ui_hud::instance->minigame_menu;
    const auto on_the_mark = [&] {
        return tap_accuracy(wheel.cursor_rt->object().local_euler().z, wheel.angle_spread) > 0.5f;
    };
    const auto tap_in_time = [&] {
        // Taps only while the cursor is well inside the mark. The button is checked as well, since
        // it may be out of reach between pulls.
        if (on_the_mark() && player_.can_reach("toggle_pull")) player_.tap("toggle_pull");
        return player_.screen() != "minigame_menu";
    };
    player_.until("the wheel to finish", tap_in_time);
}

}  // namespace brinehold
