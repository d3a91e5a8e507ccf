#pragma once

#include "engine/fwd.h"

namespace brinehold {

/// Says which layers meet in collisions and triggers.
///
/// | layer | holds | meets |
/// |---|---|---|
/// | boat | hulls | land, piers, each other, sensors |
/// | sensor | dock, calm, discovery, davit and tender triggers, parked boats' cull sensors | boat |
/// | cull | the cull sensors of land and harbours | lookout |
/// | lookout | what the camera rig carries for them | cull |
/// | pin | floats of deployed gear, the chest | pickup |
/// | pickup | the reach of a boat or of the drone | pin |
/// | lure | the cast lure | land, piers, take_back |
/// | take_back | where a lure is lifted out | lure |
/// | zone, water, chart, no_collision | what only rays find | nothing |
void set_up_collision_layers(Scene& scene);

}  // namespace brinehold
