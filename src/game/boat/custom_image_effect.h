#pragma once

#include "engine/graphics/camera.h"

namespace brinehold {

/// The full-screen pass on the world's camera. Its material carries the weather's haze.
using CustomImageEffect = ScreenPass;

}  // namespace brinehold
