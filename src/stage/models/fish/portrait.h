#pragma once

#include <functional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace brinehold {

/// The colour of a material slot at a texture coordinate. Where its alpha is below a half there is a hole.
using SlotPainter = std::function<Color(int slot, Vec2 uv)>;

/// Draws a model without the renderer, for an icon: turned by `pose`, seen along +z without perspective, lit from the
/// upper left, as large as fits, and edged with a pale line so that dark backs show on dark panels.
Bitmap draw_portrait(const Geometry& model, Quat pose, int width, int height, const SlotPainter& painter = {});

}  // namespace brinehold
