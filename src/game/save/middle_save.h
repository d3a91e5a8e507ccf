#pragma once

#include <optional>

#include "game/save/middle_format.h"

// Files of the middle generation are loaded where today's are missing. Saving what they held deletes them.

namespace brinehold {

/// None if `core.pb` is missing or cannot be read.
std::optional<MiddleCore> find_middle_core();
void load_middle_core();
void load_middle_boat(int sale_index);

}  // namespace brinehold
