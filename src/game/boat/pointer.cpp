/*
 * Each frame, projects the target onto the screen and moves the circle and the line's end there.
 */
#include "game/boat/pointer.h"

#include "engine/graphics/camera.h"
#include "engine/widgets/widgets.h"
#include "game/boat/map.h"
#include "game/core/game_manager.h"

namespace brinehold {

void pointer::on_update() {
    if (!target) return;
    const Camera& camera = cam_override ? *cam_override : *GameManager::instance->map->camera_map;
    const Vec3 projected = camera.world_to_screen(target->position());
    // Negative depth means behind the camera: (300, 200) becomes (-300, -200).
    position = projected.z < 0 ? -Vec2{projected} : Vec2{projected};
    circle->set_screen_position(position);
    line->points.at(1) = rt->screen_to_local(position);
}

}  // namespace brinehold
