/*
 * Each action starts a note with the screen's name, draws lots for one thing to do, adds that to
 * the note and carries it out through the driver, then looks for numbers that are not finite. When
 * no rarer action is drawn, a control in reach is tapped or dragged. Chance comes from one seeded
 * source, so the order of the draws shapes the whole run. A DriveError leaves with the recent
 * notes attached, which is why a note must be complete before its action begins.
 */
#include "apps/driver/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <deque>

#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"

namespace brinehold {

namespace {
constexpr std::size_t remembered_actions = 12;
/// The longest that any screen may offer nothing to touch.
constexpr float longest_ceremony = 30;

// The chances of the actions that are not a touch.
constexpr float restart_chance = 0.003f, clock_jump_chance = 0.01f, wait_chance = 0.08f, tilt_chance = 0.01f;
}  // namespace

// The oldest note is dropped only after an action has succeeded, so a late failure lists 13 notes:
// the 12 remembered and its own.
void Monkey::run(int actions) {
    std::deque<std::string> recent;
    for (int action = 0; action < actions; ++action) {
        try {
            const std::string screen = driver_.screen();
            screens_.insert(screen);
            recent.push_back(screen + ": ");
            act(recent.back());
            check_numbers();
        } catch (const DriveError& failure) {
            throw DriveError(fmt::format("{}\nat the monkey's action {}, the last of:\n  {}", failure.what(),
                                         action + 1, fmt::join(recent, "\n  ")));
        }
        if (recent.size() > remembered_actions) recent.pop_front();
    }
}

void Monkey::act(std::string& note) {
    // Every test draws afresh, so a chance applies only to what the tests before it have left
    // over.
    if (random_.value() < restart_chance) {
        note += "restart";
        restart();
    } else if (random_.value() < clock_jump_chance) {
        // The power favours short jumps but allows long ones: a draw of 0.5 gives 55 minutes, and
        // one near 1 gives almost 3000.
        const float minutes = std::round(std::pow(3000.0f, random_.value()));
        note += fmt::format("clock {}", minutes);
        driver_.clock().advance(TimeSpan::from_minutes(minutes));
    } else if (random_.value() < wait_chance) {
        const float seconds = std::pow(20.0f, random_.value());
        note += fmt::format("wait {:.2f}", seconds);
        driver_.wait(seconds);
    } else if (random_.value() < tilt_chance) {
        note += "tilt";
        driver_.input().tilt(random_.inside_unit_sphere() * 1.5f);
    } else if (driver_.scene().system<Canvas>().focus() && random_.value() < 0.7f) {
        note += "type";
        driver_.type(encode_utf8(std::u32string(std::size_t(random_.range(1, 6)), char32_t(random_.range(32, 256)))));
    } else {
        work(choose_control(), note);
    }
}

SeenControl Monkey::choose_control() {
    std::vector<SeenControl> controls;
    driver_.until(
        "anything to touch", [&] { return !(controls = driver_.controls()).empty(); }, longest_ceremony);
    // The less used of two draws, so that it gets past the buttons that are on every screen.
    const auto uses = [&](const SeenControl& seen) -> int& { return uses_[seen.control->name()]; };
    // Both draws may fall on the same control, and a tie goes to the first. With 3 uses against 5
    // the first is worked and its count becomes 4. Controls that share a name share a count.
    const SeenControl &first = random_.pick(controls), &second = random_.pick(controls);
    const SeenControl& chosen = uses(first) <= uses(second) ? first : second;
    ++uses(chosen);
    return chosen;
}

void Monkey::work(const SeenControl& seen, std::string& note) {
    const bool tapped = dynamic_cast<Button*>(seen.control.get()) || dynamic_cast<Toggle*>(seen.control.get());
    const bool held = !seen.control->on_release.empty();
    // The stroke is limited on each axis by the control's size and by 400, so an area of 1000 by
    // 50 gets at most 400 by 50.
    const Vec2 stroke = tapped ? Vec2{0} : random_.inside_unit_circle() * glm::min(seen.area.size(), Vec2{400});
    const float seconds = tapped && !held ? Driver::frame_seconds : random_.range(0.05f, held ? 4.0f : 0.5f);
    // Often too soon for an animation to have ended, which is when faults show.
    const float pause = random_.value() < 0.3f ? 0 : random_.range(0.0f, 0.6f);
    note += fmt::format("drag {} {:.0f} {:.0f} {:.2f}; wait {:.2f}", seen.name, stroke.x, stroke.y, seconds, pause);
    driver_.drag(fmt::format("{},{}", seen.area.centre().x, seen.area.centre().y), stroke, seconds);
    driver_.wait(pause);
}

void Monkey::check_numbers() const {
    // A named std::function, because the lambda has to call itself for the children.
    const std::function<void(const Object&)> check = [&](const Object& object) {
        if (!object.active()) return;
        // A NaN or an infinity in any term survives the addition, so one test covers the position
        // and the rotation's w.
        if (!std::isfinite(glm::length(object.local_position()) + object.local_rotation().w))
            throw DriveError(object.path() + " is not at a finite place");
        for (const Object* child : object.children()) check(*child);
    };
    for (const Object* root : driver_.scene().roots()) check(*root);
    for (const SeenText& seen : driver_.texts())
        if (seen.text.find("NaN") != seen.text.npos || seen.text.find("Infinity") != seen.text.npos)
            throw DriveError("the screen reads \"" + seen.text + "\"");
}

}  // namespace brinehold
