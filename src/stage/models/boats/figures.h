#pragma once

#include "game/boat/avatar.h"

namespace brinehold {

/// A jointed figure with its feet at its object and its face to +z. Its states are "stand" and "sit".
avatar& build_figure(Object& parent, avatar_type type);

}  // namespace brinehold
