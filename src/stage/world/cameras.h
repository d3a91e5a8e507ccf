#pragma once

#include "engine/base/maths.h"
#include "engine/fwd.h"

namespace brinehold {

class rig_camera;

/// Which virtual camera wins when several are shown.
namespace camera_priority {
inline constexpr int rig = 10, boat_mount = 20, drone = 25, set = 30;
}

/// Puts the rig's two drone cameras on the drone's body, so that they are live only while it flies.
void attach_drone_cameras(rig_camera& rig, Object& drone);

}  // namespace brinehold
