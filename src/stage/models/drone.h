#pragma once

#include "stage/stage.h"

namespace brinehold {

/// The camera drone: its model, its flight, its reach for chests and its two cameras.
void build_drone(Stage& stage);

}  // namespace brinehold
