#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace brinehold {

/// The picture of a species, by its id, for lists, cards and pop-ups.
Sprite species_icon(const std::string& id);

}  // namespace brinehold
