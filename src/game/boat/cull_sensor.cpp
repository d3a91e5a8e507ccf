#include "game/boat/cull_sensor.h"

#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/hull.h"

namespace brinehold {

void cull_sensor::on_trigger_stay(Collider& other) {
    // A parked boat must not keep itself in sight.
    if (!boat || boat_of(other) != boat) terrain->show();
}

void cull_sensor::on_trigger_exit(Collider& /*other*/) { deactivate(); }

void cull_sensor::deactivate() {
    if (boat && (boat->stored || boat->is_current())) return;
    if (terrain) terrain->hide();
}

}  // namespace brinehold
