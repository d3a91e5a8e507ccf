#pragma once

#include "engine/fwd.h"
#include "engine/graphics/texture.h"

namespace brinehold {

/// Turns a scene into pixels. No rule of the game may depend on it: a headless run has none.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Draws the scene's cameras and then its widgets, at the size of its input's screen, and shows the result.
    virtual void draw(Scene& scene) = 0;
    /// Draws the same into a picture. `Bitmap::to_png` makes a file of it.
    virtual Bitmap capture(Scene& scene) = 0;
    /// What one camera sees, without the widgets. Empty from a renderer that cannot draw off the screen.
    virtual Bitmap capture_view(Scene& /*scene*/, Camera& /*camera*/, int /*width*/, int /*height*/) { return {}; }
};

}  // namespace brinehold
