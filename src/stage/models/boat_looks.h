#pragma once

#include "engine/fwd.h"

namespace brinehold {

class ui_hud;

/// Gives the screens' root everything that a boat can be dressed in: finishes, decals, fonts and flags.
void load_boat_looks(const Content& content, ui_hud& hud);

}  // namespace brinehold
