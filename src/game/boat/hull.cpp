/*
 * Finds a collider's boat by layer and then among its parents; a trigger or another layer gives
 * none, which `is_current_hull` reports as false.
 */
#include "game/boat/hull.h"

#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/core/game_manager.h"

namespace brinehold {

Ref<boat> boat_of(const Collider& collider) {
    if (collider.is_trigger() || collider.object().layer != GameManager::layer_boat) return nullptr;
    return collider.object().find_in_parents<boat>();
}

bool is_current_hull(const Collider& collider) {
    const Ref<boat> owner = boat_of(collider);
    return owner && owner->is_current();
}

}  // namespace brinehold
