#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class Content;

/// The picture of a species for lists, cards and pop-ups, from its file in `looks/fish` or `looks/shellfish`.
/// The file is read at once, and the picture drawn when it is first shown.
Sprite species_icon(const Content& content, const std::string& id, fish_type type);

}  // namespace brinehold
