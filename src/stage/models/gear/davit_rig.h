#pragma once

#include "stage/models/gear/gear_rigs.h"

namespace brinehold {

/// Gives the rig a pair of arms over the stern, and the `davit` that works them.
void build_davit(boat& owner, rig& crane, const WorkDeck& deck);

}  // namespace brinehold
