#pragma once

#include "stage/stage.h"

namespace brinehold {

/// The rod rig with its cameras, lures, lines and sounds, and the showcase of a landed fish.
void build_rod_rig(Stage& stage);

}  // namespace brinehold
