/*
 * Turns the sights read from content into two things: a pin with a trigger round it for discovery,
 * and, for a sight with structures, scenery in the world that has a cull sensor. Both hang from
 * objects that GameManager must already hold when build_sights runs.
 */
#include "stage/world/sights.h"

#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "game/boat/discovery_sensor.h"
#include "game/core/game_manager.h"
#include "game/zones/pin.h"
#include "stage/stage.h"
#include "stage/world/culling.h"
#include "stage/world/pins.h"
#include "stage/world/scenery.h"

namespace brinehold {

namespace {

pin_type pin_type_of(SightKind kind) {
    // Whatever is neither a lighthouse nor a landmark gets the region pin, including any kind
    // added later.
    if (kind == SightKind::lighthouse) return pin_type::lighthouse;
    return kind == SightKind::landmark ? pin_type::landmark : pin_type::region;
}

void add_discovery(Object& holder, const Sight& sight) {
    pin& marker = add_pin(holder.add_child(sight.id, on_chart(sight.at)), pin_type_of(sight.kind));
    marker.title = sight.title;
    marker.description = sight.description;
    Object& sensor = marker.object().add_child("sensor");
    sensor.layer = holder.scene().layer("sensor");
    sensor.add<Collider>(SphereShape{sight.found_within}, Solidity::trigger);
    sensor.add<discovery_sensor>().pin = marker;
}

}  // namespace

std::vector<Sight> read_sights(const Content& content) { return content.read<std::vector<Sight>>("sights.json"); }

void build_sights(Stage& stage, const std::vector<Sight>& sights, const Coast& coast) {
    auto& game = stage.single<GameManager>();
    for (const Sight& sight : sights) {
        add_discovery(*game.discovery, sight);
        if (sight.structures.empty()) continue;
        Object& scenery = game.world->add_child(sight.id, on_chart(sight.at));
        scenery.layer = stage.scene().layer("terrain");
        // Ground below sea level counts as 0: a structure over a bed at -6 stands at the surface,
        // one on a hill at 12 stands at 12.
        for (const Structure& structure : sight.structures)
            add_structure(scenery, structure, std::max(coast.ground(sight.at + structure.at), 0.0f));
        add_cull_sensor(stage, scenery, sight.found_within);
    }
}

}  // namespace brinehold
