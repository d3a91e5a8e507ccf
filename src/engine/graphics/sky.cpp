/*
 * Adds up cloud drift frame by frame, so that a change of wind never makes it jump.
 */
#include "engine/graphics/sky.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace brinehold {

void Sky::on_update() {
    const float heading = radians(wind_direction);
    drift_ += Vec2{std::sin(heading), std::cos(heading)} * (wind_speed * scene().frame_time());
}

}  // namespace brinehold
