#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// Marks a set that is slow to make and may be called for at any moment. While a menu stands still, the renderer makes
/// the meshes and textures on and under this object, hidden or not, so that the first sight of them does not stutter.
class Preloaded : public Component {};

}  // namespace brinehold
