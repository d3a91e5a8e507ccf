#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "apps/driver/driver.h"

// A round of every screen that a player can reach, for timing the changes and for checking each screen's layout.
namespace brinehold {

class boat;

/// A control to tap and the screen that it leads to. `before` is a script played first, for what a player does on a
/// screen without leaving it. Three controls are not tapped: "escape" is the key, "cast" casts with the rod until the
/// lure lands, and "land" reels in the fish that has struck.
struct TourStep {
    std::string control, screen, before = "";
};
using Route = std::vector<TourStep>;

/// What it takes to reach a part of the game: `set_up` readies it before each round, and the route leads round it and
/// back to where it began, unless it is taken only `once`.
struct Leg {
    std::function<void(Driver&)> set_up;
    Route route;
    bool once = false;
};

/// How a step's frames pass, so that a benchmark can time them.
struct Pace {
    /// Runs `first` at the start of a frame and lets the change that it makes play out.
    std::function<void(const std::function<void()>& first)> change;
    /// Steps frames, with `each` before each, until the screen is no longer `screen`.
    std::function<void(const std::string& screen, const std::function<void()>& each)> leave;
};
/// Frames as they come.
Pace untimed(Driver& player);

/// Fits the first of that gear to the boat in its berth, as if it had been bought.
void fit(boat& vessel, const std::string& gear);

/// From a game whose first boat was just bought and lies in its berth: so many boats, of every model in turn, in the
/// berths of every harbour but the two beside the first boat, which are built and left empty for the shop. Saved, and
/// on the disk.
void gather_fleet(Driver& player, std::size_t boats);

/// Every screen, with the set-ups that the tests use for those that need one, for a fleet that `gather_fleet` made.
/// The drone and the screenshot mode are unlocked and switched on first.
std::vector<Leg> screen_tour();

/// Takes each step, then checks that it led to its screen, waits half a second and closes the messages. `arrived` is
/// called on each screen as soon as it shows. Throws DriveError if a step leads elsewhere.
void follow(Driver& player, const Route& route, const Pace& pace,
            const std::function<void(const TourStep&)>& arrived = {});

}  // namespace brinehold
