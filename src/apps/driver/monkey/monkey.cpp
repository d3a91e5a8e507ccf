/*
 * Each action reads the screen, draws lots for one deed, notes it and carries it out through the
 * driver; then the screen is tested for being bare and the game for broken rules. Some deeds are
 * single touches or keys, others are short plans such as a habit, a passage or a catch, which get
 * deeper into the game than single touches would. Controls are mostly chosen by curiosity_, which
 * is also told of those tapped by name. Any standard exception leaves run with the latest notes
 * attached, so a deed has to be noted before it is done.
 */
#include "apps/driver/monkey/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "apps/driver/bot/watch.h"
#include "apps/driver/monkey/checks.h"
#include "apps/driver/monkey/landfalls.h"
#include "apps/driver/shortcuts.h"
#include "engine/base/format.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_manager.h"
#include "game/ui/menu_state.h"

namespace brinehold {

namespace {
// One action may leave several notes, so 25 deeds can cover fewer than 25 actions.
constexpr std::size_t remembered_deeds = 25;
const std::vector<Vec2> window_sizes{{1280, 720}, {1024, 768}, {1920, 1080}, {2340, 1080}, {640, 360}, {700, 900}};

/// Controls to tap one after the other, from a screen, that lead where chance alone would seldom stay for long.
const std::multimap<std::string, std::vector<std::string>> habits{
    {"main_menu_home", {"toggle_go_fishing", "deploy"}},
    {"dock", {"deploy"}},
    {"dock", {"open_selection", "go_to_shop:fishing", "toggle_buy_cash"}},
    {"dock", {"toggle_map", "toggle_marina", "toggle_port_info"}},
    {"dock", {"go_to_upgrade", "load_gear_menu:traps", "toggle_buy_cash"}},
    {"map", {"toggle_boat"}},
    {"map", {"toggle_marina", "toggle_port_info", "show_fleet", "toggle_boat_tile"}},
    {"boat", {"toggle_map", "toggle_marina", "toggle_port_info", "show_fleet", "toggle_boat_tile"}},
    {"boat", {"open"}},
    {"boat", {"toggle_dinghy"}},
    {"boat", {"toggle_tools", "toggle_gear_selection"}},
    {"boat", {"toggle_tools", "toggle_depth", "toggle_gear_selection"}},
    {"transfer", {"toggle_set_max", "toggle_continue:0"}},
    {"tacklebox", {"toggle_lure", "toggle_tile", "toggle_install", "toggle_install_fishing_gear"}},
};
}  // namespace

// The back key is pressed before the two checks, so they also examine the state it leads to. The
// screen is counted as it was before the action, and one that the action opens is counted at the
// next.
void Monkey::run(int actions) {
    for (int action = 1; action <= actions; ++action) {
        try {
            ++screens_[driver_.screen()];
            act();
            // The bare screen is noted and counted before the key is pressed, because afterwards
            // the driver may name another one.
            if (stranding_.stranded(driver_)) {
                note("key back, with nothing to touch");
                ++left_bare_[driver_.screen()];
                leave_by_back_key(driver_);
            }
            check_numbers(driver_);
            check_whereabouts();
        } catch (const std::exception& failure) {
            throw DriveError(fmt::format("{}\nat the monkey's action {}, after:\n  {}", failure.what(), action,
                                         fmt::join(recent_, "\n  ")));
        }
    }
}

// Every named state starts at zero so that screens never visited are listed, and real counts then
// overwrite the zeros. The prefixes keep a screen, a control and a bare screen of the same name
// apart. Bare screens are listed only if they occurred.
std::map<std::string, int> Monkey::coverage() const {
    std::map<std::string, int> counts;
    // The range ends with tender_menu, so a state numbered after it would appear only once
    // visited.
    for (int state = 0; state <= int(menu_state::tender_menu); ++state)
        if (const std::string name{name_of(menu_state(state))}; !name.empty()) counts["screen " + name] = 0;
    for (const auto& [name, visits] : screens_) counts["screen " + name] = visits;
    for (const auto& [name, uses] : curiosity_.coverage(driver_.scene())) counts["control " + name] = uses;
    for (const auto& [name, times] : left_bare_) counts["bare " + name] = times;
    return counts;
}

// The tests run in order and each draws afresh, so an earlier one takes its share from all that
// follow. On the boat screen without focus, a passage has 0.1, running under power 0.9 × 0.05 =
// 0.045, and a habit 0.12 of the remaining 0.855, about 0.10. Moving a line changes the odds of
// those below it.
void Monkey::act() {
    const std::string screen = driver_.screen();
    if (driver_.scene().system<Canvas>().focus() && chance(0.7f)) return type();
    if (screen == "boat" && chance(0.1f)) return make_a_passage();
    if (screen == "boat" && chance(0.05f)) return run_under_power();
    if (habits.contains(screen) && chance(0.12f)) return follow_a_habit();
    if ((screen == "fishing_cast" || screen == "fishing_reel") && chance(0.12f)) return try_for_a_fish();

    if (chance(0.005f)) {
        note("restart");
        // The restart is the check itself: it compares what was owned before and after.
        return check_restart(driver_);
    }
    if (chance(0.006f)) {
        note("go home");
        return check_way_home(driver_, random_);
    }
    if (chance(0.01f)) return move_the_clock();
    if (chance(0.01f)) return upset_the_window();
    if (chance(0.04f)) return wait();
    if (chance(0.05f)) return press_any_key();
    // The condition takes in both screen names before the choice is made, so the map and the auto
    // soak each get 0.2.
    if (chance(screen == "map" || screen == "auto_soak" ? 0.2f : 0.03f)) return touch_anywhere();
    if (chance(0.02f)) return pinch();
    if (chance(0.03f)) return work_two_controls();
    // On a screen with no habits or special cases, and without focus, about 82 actions in 100 end
    // here.
    work_a_control();
}

// Called before the deed, so the screen named is the one on which it starts. Trimming here keeps
// the list within its limit however many notes an action makes.
void Monkey::note(const std::string& deed) {
    recent_.push_back(driver_.screen() + ": " + deed);
    if (recent_.size() > remembered_deeds) recent_.pop_front();
}

// Keeps 1% away from each edge: on a width of 1280, x lies between about 13 and 1267.
Vec2 Monkey::any_pixel() {
    return driver_.input().screen_size() * Vec2{random_.range(0.01f, 0.99f), random_.range(0.01f, 0.99f)};
}

// ---- Fingers and keys

void Monkey::work_a_control() {
    const std::vector<SeenControl> controls = wait_for_controls(driver_);
    // The result refers into the list above, which must therefore live until the control has been
    // worked.
    const SeenControl& seen = curiosity_.choose(controls, random_);
    // A control with keys of its own is worked by one of them about three times in ten. If it has
    // nothing to do on release, the key is held for no longer than hold_key's minimum.
    if (!seen.control->keys.empty() && chance(0.3f)) {
        note("key for " + seen.name);
        hold_key(random_.pick(seen.control->keys), seen.control->on_release.empty() ? 0 : random_.range(0.0f, 3.0f));
    } else {
        work_by_finger(seen);
    }
    // Often too soon for an animation to have ended, which is when faults show.
    if (chance(0.7f)) driver_.wait(random_.range(0.0f, 0.6f));
}

// Buttons and toggles get no stroke, and a zero duration unless they react to release. Other
// controls get a random stroke limited by their size and by 400 on each axis: 300 by 900 allows at
// most 300 by 400.
void Monkey::work_by_finger(const SeenControl& seen) {
    const bool tapped = dynamic_cast<Button*>(seen.control.get()) || dynamic_cast<Toggle*>(seen.control.get());
    const bool held = !seen.control->on_release.empty();
    const Vec2 stroke = tapped ? Vec2{0} : random_.inside_unit_circle() * glm::min(seen.area.size(), Vec2{400});
    const float seconds = tapped && !held ? 0 : random_.range(0.05f, held ? 3.0f : 0.5f);
    const std::string finger = pixel_target(seen.area.centre());
    note(fmt::format("drag {} {:.0f} {:.0f} {:.2f}", seen.name, stroke.x, stroke.y, seconds));
    driver_.drag(finger, stroke, seconds);
    // The second tap goes to the same pixel without looking again, so it lands on whatever the
    // first tap has put there.
    if (!tapped || !chance(0.05f)) return;
    note("and again");
    driver_.drag(finger, stroke, 0);
}

/// Both fingers come off in the same frame, or one stays down while the other changes the screen.
void Monkey::work_two_controls() {
    const std::vector<SeenControl> controls = wait_for_controls(driver_);
    // Both picks may be the same control, which then has two fingers on it.
    const SeenControl &first = random_.pick(controls), &second = random_.pick(controls);
    const bool together = chance(0.5f);
    note(fmt::format("hold {}, and tap {} {}", first.name, second.name, together ? "with it" : "meanwhile"));
    Input& input = driver_.input();
    input.finger_down(0, first.area.centre());
    input.finger_down(1, second.area.centre());
    driver_.step();
    // No step comes between the two lifts when they are together, so the game meets both in one
    // frame. Otherwise the first finger stays down for up to a second after the second has tapped.
    input.finger_up(1, second.area.centre());
    if (!together) driver_.wait(random_.range(0.02f, 1.0f));
    input.finger_up(0, first.area.centre());
    driver_.step();
}

void Monkey::press_any_key() {
    static const std::vector<Key> common{Key::back, Key::enter, Key::space, Key::w, Key::a, Key::s, Key::d};
    // Half the time one of the common keys, otherwise any key numbered from back to z.
    const Key key = chance(0.5f) ? random_.pick(common) : Key(random_.range(int(Key::back), int(Key::z) + 1));
    note("key " + key_name(key));
    hold_key(key, chance(0.5f) ? 0 : random_.range(0.0f, 2.0f));
}

// The extra frame makes sure that the key is down for some game time even when the duration is
// zero. The last step lets the game see the release before anything else happens.
void Monkey::hold_key(Key key, float seconds) {
    driver_.input().set_key(key, true);
    driver_.wait(seconds + Driver::frame_seconds);
    driver_.input().set_key(key, false);
    driver_.step();
}

// Needs no control under the finger, so it also reaches bare areas of the screen. About six in ten
// are plain taps, and the rest are strokes to a second random pixel.
void Monkey::touch_anywhere() {
    const Vec2 from = any_pixel(), stroke = chance(0.6f) ? Vec2{0} : any_pixel() - from;
    note(fmt::format("drag {} {:.0f} {:.0f}", pixel_target(from), stroke.x, stroke.y));
    driver_.drag(pixel_target(from), stroke, stroke == Vec2{0} ? 0 : 0.3f);
    driver_.wait(0.2f);
}

/// With two fingers or the mouse wheel, and with the device at a new tilt.
void Monkey::pinch() {
    note("pinch and tilt");
    Input& input = driver_.input();
    input.tilt(random_.inside_unit_sphere() * 1.5f);
    // Half the time the mouse does it: the pointer is placed first, so that the wheel turns over
    // that pixel. Otherwise one finger rests while another drags, and the resting one is lifted by
    // the same text that put it down.
    if (chance(0.5f)) {
        input.hover(any_pixel());
        input.turn_wheel(random_.range(-8.0f, 8.0f));
        return driver_.step();
    }
    const std::string still = pixel_target(any_pixel());
    const Vec2 from = any_pixel();
    driver_.hold(still);
    driver_.drag(pixel_target(from), any_pixel() - from, 0.3f);
    driver_.release(still);
}

void Monkey::type() {
    // A single character is repeated to make the text, half the time a digit. The upper bound
    // stays far below the surrogates, so each draw is a character that UTF-8 can encode.
    const char32_t letter = char32_t(chance(0.5f) ? random_.range('0', '9' + 1) : random_.range(32, 0x500));
    const std::string text = encode_utf8(std::u32string(std::size_t(random_.range(1, 12)), letter));
    note("type " + text);
    // Two backspaces after a text of one character ask for one deletion more than was typed.
    driver_.type(chance(0.3f) ? text + "\b\b" : text);
    if (chance(0.3f)) hold_key(Key::enter, 0);
}

// ---- What takes more patience than chance has

void Monkey::wait() {
    // A draw of 0.5 waits about 4.5 s and one near 1 almost 20 s, so most waits are short.
    const float seconds = std::pow(20.0f, random_.value());
    note(fmt::format("wait {:.2f}", seconds));
    driver_.wait(seconds);
}

// The screen must have at least one habit, which act tests before it calls; with none there would
// be no entry to pick. One of the screen's habits is drawn, and it is given up at the first name
// that is not in reach.
void Monkey::follow_a_habit() {
    const auto [first, last] = habits.equal_range(driver_.screen());
    for (const std::string& name : std::next(first, random_.range(0, int(std::distance(first, last))))->second) {
        // Clears every "callback" control before each step of the habit, since one may come up
        // after any tap.
        while (tap_any("callback")) {
        }
        if (!tap_any(name)) return;
    }
}

// Returns false without touching anything if no control in reach has the name. If several have it,
// as rows of a list may, one is drawn at random.
bool Monkey::tap_any(const std::string& name) {
    std::vector<SeenControl> controls = driver_.controls();
    std::erase_if(controls, [&](const SeenControl& seen) { return seen.control->name() != name; });
    if (controls.empty()) return false;
    const SeenControl& chosen = random_.pick(controls);
    note("tap " + chosen.name);
    // Counts the tap for the coverage, and keeps curiosity_ from crediting its own last choice
    // with the result.
    curiosity_.note_use(*chosen.control);
    driver_.tap(pixel_target(chosen.area.centre()));
    return true;
}

/// Goes as far through a cast, a bite and a fight as it can, and may stop short in any of them.
void Monkey::try_for_a_fish() {
    note("try for a fish");
    // Looks again every quarter of a second, so a limit of 4 s means at most 16 waits. An
    // interruption ends it early, whatever the condition says.
    const auto wait_while = [&](float seconds, const std::function<bool()>& condition) {
        for (; seconds > 0 && condition() && !interrupted(); seconds -= 0.25f) driver_.wait(0.25f);
    };
    const auto line_is_out = [&] { return driver_.screen() == "fishing_reel"; };
    if (driver_.can_reach("cast_release")) {
        // The stroke is a fixed share of the screen's height, about 86 pixels at 720, so that the
        // cast does not depend on the window's size.
        driver_.drag("cast_release", {0, -0.12f * driver_.input().screen_size().y}, 0.4f);
        wait_while(4, [&] { return !line_is_out(); });
    }
    // Ends at once if the line is not out, so a failed cast does not cost the 25 s.
    wait_while(25, [&] { return line_is_out() && !FishingManager::instance->fish_on; });
    if (!driver_.can_reach("reel_hold") || chance(0.3f)) return;
    driver_.hold("reel_hold");
    wait_while(random_.range(1.0f, 40.0f), line_is_out);
    // Reached whether the time ran out, the line came in or something interrupted, so the finger
    // is not left on the reel.
    driver_.release("reel_hold");
    driver_.wait(1);
    if (chance(0.5f)) tap_any("toggle_keep");
}

void Monkey::make_a_passage() {
    const std::optional<Vec2> place = choose_landfall(random_);
    // With nowhere to go the action is spent on a control instead, so it is not wasted.
    if (!place) return work_a_control();
    note(fmt::format("boat {:.0f} {:.0f}", place->x, place->y));
    put_boat(*place);
    // Gives the game time to notice the new place and offer its prompts, which are tapped next.
    driver_.wait(0.6f);
    answer_prompts();
}

void Monkey::run_under_power() {
    const float seconds = random_.range(3.0f, 15.0f);
    note(fmt::format("key_down w for {:.2f}", seconds));
    hold_key(Key::w, seconds);
    answer_prompts();
}

/// A prompt is there only for a while, among two dozen other controls.
void Monkey::answer_prompts() {
    // Each tap_any looks at the screen afresh, so a prompt opened or closed by an earlier tap is
    // taken into account. A prompt that is absent is simply passed over.
    for (const char* prompt :
         {"toggle_notification", "toggle_gear", "toggle_repair", "toggle_drop_line", "toggle_retrieve"})
        if (chance(0.7f)) tap_any(prompt);
}

// ---- The world outside the game

void Monkey::move_the_clock() {
    // Now and then backwards, as when summer time ends.
    const float minutes = chance(0.1f) ? -60 : std::round(std::pow(5000.0f, random_.value()));
    // Apart from the step back, the jump is 5000 to the power of a draw: 0.5 gives 71 minutes, and
    // one near 1 almost three and a half days.
    note(fmt::format("clock {}", minutes));
    driver_.clock().advance(TimeSpan::from_minutes(minutes));
}

// Each test draws afresh, so resizing has a chance of 0.3, a stall 0.21, and drawing and losing
// the focus about 0.245 each.
void Monkey::upset_the_window() {
    if (chance(0.3f)) {
        const Vec2 size = random_.pick(window_sizes);
        note(fmt::format("resize {} {}", size.x, size.y));
        driver_.input().resize(size);
        driver_.step();
    } else if (chance(0.3f)) {
        note("stall");
        driver_.stall(std::pow(1000.0f, random_.value()));
    } else if (chance(0.5f)) {
        note("draw");
        driver_.renderer().draw(driver_.scene());
    } else {
        note("lose the focus with a finger down");
        const std::vector<SeenControl> controls = wait_for_controls(driver_);
        driver_.input().finger_down(0, random_.pick(controls).area.centre());
        // The step between touch and release lets the game take in the finger first; without it
        // the press could come and go unseen.
        driver_.step();
        driver_.input().release_all();
        driver_.step();
    }
}

}  // namespace brinehold
