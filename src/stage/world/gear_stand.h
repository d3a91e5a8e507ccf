#pragma once

#include "engine/graphics/texture.h"
#include "stage/stage.h"

namespace brinehold {

/// Sets up `GameManager::prop_scene`, out of the world's sight: a plinth with a camera that circles whichever
/// catalogue prop is shown. Gives the camera's picture.
TexturePtr build_gear_stand(Stage& stage);

}  // namespace brinehold
