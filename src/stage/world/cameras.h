#pragma once

#include "engine/base/maths.h"
#include "engine/fwd.h"

namespace brinehold {

class rig_camera;

/// Which virtual camera wins when several are shown.
namespace camera_priority {
inline constexpr int rig = 10, boat_mount = 20;
/// Above the cameras that are mounted on the boat.
inline constexpr int drone = 25, davit = 25;
/// A set of its own, such as the chest's deck, or the angler's eyes.
inline constexpr int set = 30;
/// The aquarium, which is shown over the world.
inline constexpr int tank = 40;
}  // namespace camera_priority

/// Puts the rig's two drone cameras on the drone's body, so that they are live only while it flies.
void attach_drone_cameras(rig_camera& rig, Object& drone);

}  // namespace brinehold
