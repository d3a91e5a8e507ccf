#pragma once

#include "engine/fwd.h"

namespace brinehold {

class flag;
class rig_boat_controls;

/// Makes the compass, wheels, throttle, radar, antennas and flag staff, hidden under the rig's object.
void build_helm_props(rig_boat_controls& rig);
/// Makes the cloth on the flag's object. It is hidden until a boat hoists it.
void build_cloth_flag(flag& ensign);

}  // namespace brinehold
