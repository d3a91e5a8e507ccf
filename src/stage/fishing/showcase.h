#pragma once

#include "stage/stage.h"

namespace brinehold {

class rig_fishing;

/// Where a landed fish is held up in front of `eye`: the three landing tools, their animation and the fish bucks.
void add_showcase(Stage& stage, rig_fishing& rig, Object& eye);

}  // namespace brinehold
