#pragma once

#include <memory>

#include "engine/graphics/renderer.h"

namespace brinehold {

class Window;

/// Draws into `window`, which must outlive it.
std::unique_ptr<Renderer> make_renderer(Window& window);

/// Needs no display, and costs nothing until it first draws. Its `draw` does all the work and shows it to nobody.
std::unique_ptr<Renderer> make_offscreen_renderer();

}  // namespace brinehold
