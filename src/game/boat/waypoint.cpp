/*
 * Places the beacon on its pin at each update, or on the line towards it when the pin is too far
 * away.
 */
#include "game/boat/waypoint.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

constexpr float farthest_beacon = 4000;
constexpr float beacon_opacity = 0.5f;

}  // namespace

void waypoint::on_update() {
    if (!pin) return;
    Vec3 place = pin->object().position();
    if (const Ref<Object> viewer = GameManager::instance->rig_camera->target; tracking && viewer) {
        delta = place - viewer->position();
        // With the pin 10000 away, the beacon stands 4000 from the viewer in the same direction.
        if (length(delta) >= farthest_beacon) place = viewer->position() + normalized(delta) * farthest_beacon;
    }
    object().set_position(place);
}

void waypoint::set_color(Color tint) {
    // The field keeps the tint's own alpha; only the material is made half transparent.
    color = tint;
    mesh_renderer->own_material().color = tint.with_alpha(beacon_opacity);
}

}  // namespace brinehold
