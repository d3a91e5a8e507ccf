#pragma once

#include <functional>
#include <string>

#include "apps/driver/driver.h"

// What the parts of the bot share. The bot changes the game only through the driver's fingers, and reads only what a
// player has before their eyes: the screen, its gauges, where things lie on the water, and the chart.
namespace brinehold {

class boat;

/// The boat at the helm or in the berth on screen.
const boat& own_boat();
/// Chart x and z.
Vec2 chart_position(const Object& thing);
/// The cash on the top bar.
float cash_in_hand();

/// Some message or dialog covers the screen.
bool interrupted();
/// Reads the messages and closes the dialogs that have come up by themselves.
void clear_interruptions(Driver& player);
/// Clears interruptions, then taps.
void press(Driver& player, const std::string& target);
/// The same, returning the cash that the tap cost.
float pay_by_pressing(Driver& player, const std::string& target);
/// Asks `done` ten times a second, clearing interruptions meanwhile. `what` is for the message if time runs out.
void keep_watch(Driver& player, const std::string& what, const std::function<bool()>& done, float limit_seconds = 600);

/// A finger that rests on one control at a time, and comes off when it goes out of scope.
class Thumb {
public:
    explicit Thumb(Driver& player) : player_(player) {}
    Thumb(const Thumb&) = delete;
    ~Thumb() noexcept(false);

    /// An empty name lifts it.
    void rest_on(const std::string& control);

private:
    Driver& player_;
    std::string control_;
};

}  // namespace brinehold
