#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

/// The picture of an item of the gear catalogue: a drawing for fishing gear, a symbol for everything else.
Sprite gear_icon(const std::string& id, gear_type type);

}  // namespace brinehold
