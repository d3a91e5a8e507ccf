#pragma once

#include "engine/fwd.h"

namespace brinehold {

class aquarium;

/// Builds the tank under `set`, and gives the screen its cameras, its bubbles and the places where a fish swims.
void build_aquarium_set(Object& set, aquarium& screen);

}  // namespace brinehold
