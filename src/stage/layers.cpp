/*
 * Restricts layers to the partners they need; pairs closed to all others, such as pin and pickup,
 * are stated from both sides.
 */
#include "stage/layers.h"

#include "engine/physics/physics.h"

namespace brinehold {

void set_up_collision_layers(Scene& scene) {
    Physics& physics = scene.system<Physics>();
    physics.meet_only("sensor", {"boat"});
    physics.meet_only("cull", {"lookout"});
    physics.meet_only("lookout", {"cull"});
    physics.meet_only("pin", {"pickup"});
    physics.meet_only("pickup", {"pin"});
    physics.meet_only("take_back", {"lure"});
    // Takes away one partner and leaves the rest.
    physics.set_layers_meet("lure", "boat", false);
    for (const char* layer : {"zone", "water", "chart", "no_collision"}) physics.meet_only(layer, {});
}

}  // namespace brinehold
