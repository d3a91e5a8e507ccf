#pragma once

#include "engine/graphics/typesetter.h"

namespace brinehold {

/// The fonts of the installed packages. Needs no display.
Typesetter& installed_fonts();

}  // namespace brinehold
