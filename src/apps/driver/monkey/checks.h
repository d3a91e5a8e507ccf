#pragma once

#include <optional>
#include <vector>

#include "apps/driver/driver.h"

// What must hold however the game is played. Each throws DriveError with what it found.
namespace brinehold {

/// No NaN or infinity in the world, on the screen, in the wallet or on a boat's gauges.
void check_numbers(Driver& driver);
/// Every boat, and every piece of gear and tackle, is in exactly one place.
void check_whereabouts();
/// Ends the game without warning. It must come back as it was last saved, with nothing lost or doubled.
void check_restart(Driver& driver);
/// Taps its way to the home page, or at sea to the helm.
void check_way_home(Driver& driver, RandomSource& random);

/// What is in reach, once anything is. A screen that stays bare for longer than any ceremony must be left by the
/// back key.
std::vector<SeenControl> wait_for_controls(Driver& driver);

/// Notices a screen that has offered nothing to press, only areas to drag in, for longer than any ceremony takes.
class Stranding {
public:
    /// After each action: whether the screen has been bare for that long. It is then up to the back key.
    bool stranded(const Driver& driver);

private:
    std::optional<float> bare_since_;
};

/// Presses the back key on a bare screen, which must then leave it or offer something.
void leave_by_back_key(Driver& driver);

}  // namespace brinehold
