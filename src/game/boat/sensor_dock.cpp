#include "game/boat/sensor_dock.h"

#include <utility>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/hull.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void sensor_dock::on_trigger_enter(Collider& other) {
    const Ref<brinehold::boat> arriving = boat_of(other);
    if (!arriving || (boat && boat != arriving)) return;
    boat = arriving;
    if (!arriving->is_current()) return;
    ui_hud::instance->boat_controls->open_notification(notification_type::dock, "Tap to dock boat.");
    GameManager::instance->current_boat_point = boat_point;
}

void sensor_dock::on_trigger_stay(Collider& other) {
    // The offer returns once another prompt has gone, or when the player takes over a boat that lies here.
    if (!ui_hud::instance->boat_controls->notification->shown()) on_trigger_enter(other);
}

void sensor_dock::on_trigger_exit(Collider& other) {
    if (boat_of(other) == boat) boat = nullptr;
    // A long hull may have reached the next berth's sensor already.
    Ref<brinehold::boat_point>& offered = GameManager::instance->current_boat_point;
    if (!is_current_hull(other) || offered != boat_point) return;
    ui_hud::instance->boat_controls->close_notification();
    offered = nullptr;
}

void sensor_dock::on_disable() {
    // A hidden sensor is not told when its boat leaves, and its offer would stand from anywhere.
    const Ref<brinehold::boat> inside = std::exchange(boat, nullptr);
    if (!inside || !inside->is_current() || !ui_hud::instance) return;
    const Ref<boat_controls> helm = ui_hud::instance->boat_controls;
    if (helm && helm->notification_type == notification_type::dock) helm->close_notification();
}

void sensor_dock::reset() {
    if (mesh_renderer) mesh_renderer->set_enabled(true);
    boat = nullptr;
    turn_on();
}

}  // namespace brinehold
