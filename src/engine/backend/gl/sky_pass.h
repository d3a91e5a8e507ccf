#pragma once

#include "engine/backend/gl/view.h"

namespace brinehold::gl {

/// Fills whatever is still empty with the sky: its gradient, the sun or the moon, stars and clouds.
class SkyPass {
public:
    SkyPass();
    void draw(const View& view);

private:
    Shader shader_;
    Picture clouds_;
};

}  // namespace brinehold::gl
