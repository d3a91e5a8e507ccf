#pragma once

#include "engine/fwd.h"
#include "game/zones/pin_type.h"

namespace brinehold {

class pin;

/// Makes the object a pin, which gets its pop-up whenever the map or the GPS looks at it.
pin& add_pin(Object& object, pin_type type);
/// Lets the pickup sensors find the pin's object, if it is tagged for them.
void make_reachable(pin& marked);

// Pool templates.
Object& build_gear_pin(Object& parent);
Object& build_boat_marker(Object& parent);
Object& build_waypoint_beacon(Object& parent);

}  // namespace brinehold
