#pragma once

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

/// What is in reach, once anything is.
std::vector<SeenControl> wait_for_controls(Driver& driver);

}  // namespace brinehold
