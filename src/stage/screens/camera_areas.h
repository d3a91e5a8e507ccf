#pragma once

#include "game/boat/touchbox.h"
#include "stage/screens/kit/kit.h"

// Areas behind a screen's controls in which a drag moves the camera.
namespace brinehold {

/// Orbits the camera, once the screen has registered it with the rig.
touchbox& add_orbit_area(Panel page);
/// Turns the first-person and side views. It starts hidden; the rig shows it in those modes.
Object& add_pan_area(Stage& stage, Panel page);

}  // namespace brinehold
