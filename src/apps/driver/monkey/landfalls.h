#pragma once

#include <optional>

#include "engine/base/maths.h"
#include "engine/base/random.h"

namespace brinehold {

/// A place on the chart where something can happen to the boat at the helm, and to which random steering would never
/// bring it: a berth, a float, a davit, another boat, a sight or a fishing ground. None while it is not free to go.
std::optional<Vec2> choose_landfall(RandomSource& random);

}  // namespace brinehold
