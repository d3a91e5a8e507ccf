#pragma once

#include <SDL.h>

#include "engine/graphics/texture.h"

namespace brinehold {

/// Copies and frees a surface. Throws with SDL's reason if there is none.
Bitmap take_surface(SDL_Surface* surface);

}  // namespace brinehold
