/*
 * Places the one flag at a boat's mount, restarts its cloth, and then follows the mount's position
 * late in each update for as long as there is a target.
 */
#include "game/boat/flag.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/cloth_flag.h"

namespace brinehold {

void flag::load(Object& mount, const material_flag* design) {
    show();
    target = mount;
    object().set_position(mount.position());
    object().set_local_scale(mount.world_scale());
    load(design);
}

void flag::load(const material_flag* design) {
    cloth->set_enabled(false);
    cloth->set_enabled(true);
    if (design) mesh_renderer->own_material().texture = design->texture;
}

void flag::on_late_update() {
    if (target) object().set_position(target->position());
}

}  // namespace brinehold
