#pragma once

#include "engine/base/maths.h"
#include "engine/fwd.h"

namespace brinehold {

class Stage;

/// Gives the camera rig the body that the land's cull sensors wait for. It goes where the player looks, so the shore is
/// there for an empty berth and for the drone as well as for the boat.
void build_lookout(Stage& stage);

/// A sensor, among the scene's cull sensors, that shows `scenery` while the lookout is within sight of anything up to
/// `radius` metres from `centre`, a point in the scenery's own space.
Object& add_cull_sensor(Stage& stage, Object& scenery, float radius, Vec3 centre = Vec3{0});

}  // namespace brinehold
