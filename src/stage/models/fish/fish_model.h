#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class fish;
struct FishLook;

/// The layer of every species' model, by which the HUD's view of a hooked fish sees nothing else.
inline constexpr const char* fish_layer = "fish";

/// A hidden model of the species, named `id`, with materials of its own. Its mouth is at its origin, and it faces +z.
fish& build_fish_model(Object& parent, const std::string& id, const FishLook& look);

}  // namespace brinehold
