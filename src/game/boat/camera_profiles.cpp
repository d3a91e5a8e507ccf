/*
 * Copies a profile's rings to a free-look camera and tells whether a camera carries that profile.
 */
#include "game/boat/camera_profiles.h"

#include "engine/graphics/virtual_camera.h"

namespace brinehold {

void vcam_orbit::load(OrbitCamera& vcam) const {
    vcam.rings = {{{top_rig_height, top_rig_radius},
                   {middle_rig_height, middle_rig_radius},
                   {bottom_rig_height, bottom_rig_radius}}};
}

// Exact comparison works because load copies the radius unchanged.
bool vcam_orbit::match(const OrbitCamera& vcam) const { return vcam.rings.front().radius == top_rig_radius; }

}  // namespace brinehold
