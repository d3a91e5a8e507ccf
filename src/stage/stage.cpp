/*
 * Puts the game scene together in a fixed order: the managers, the root objects, the collision
 * layers, then the builders of each area. The builders share one `Stage`, whose `single` hands out
 * the same component for a type to whoever asks first or later. The content is checked at both
 * ends, first by itself and at last against the props that the managers hold.
 */
#include "stage/stage.h"

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"
#include "engine/graphics/preloaded.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_manager.h"
#include "stage/areas.h"
#include "stage/content_links.h"
#include "stage/layers.h"

namespace brinehold {

namespace {
/// What the floating origin carries along, and the sets that stay where they are.
void build_roots(Scene& scene, GameManager& game) {
    Object& origin = scene.add_object("point_of_origin");
    game.point_of_origin = origin;
    game.world = origin.add_child("world");
    game.boat = origin.add_child("boat");
    game.pins = origin.add_child("pins");
    game.zones = origin.add_child("zones");
    game.extras = origin.add_child("extras");
    game.cull_sensors = origin.add_child("cull_sensors");
    game.discovery = origin.add_child("discovery");
    game.locations = origin.add_child("locations");

    // These stand at the top of the scene instead of under `point_of_origin`, so moving the origin
    // does not move them.
    game.boat_group = scene.add_object("boat_group");
    game.props = scene.add_object("props");
    game.shop = scene.add_object("shop");
    game.prop_scene = scene.add_object("prop_scene");
    game.aquarium_scene = scene.add_object("aquarium_scene");
    // The three sets start hidden. The boat group stays shown, yet is marked `Preloaded` along
    // with them.
    for (const Ref<Object> set : {game.shop, game.prop_scene, game.aquarium_scene}) set->hide();
    for (const Ref<Object> set : {game.shop, game.prop_scene, game.aquarium_scene, game.boat_group})
        set->add<Preloaded>();
}
}  // namespace

Object& Stage::add_single_object(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // "brinehold::SaveManager" becomes "SaveManager". Without a colon `rfind` gives npos, and
    // adding 1 wraps to 0, so the whole name is kept.
    return scene_.add_object(name.substr(name.rfind(':') + 1));
}

void build_game_scene(Scene& scene) {
    Stage& stage = scene.system<Stage>();
    guarded("checking the content", [&] { check_content_links(stage.content()); });
    // Hooks run in the order of making, and everything else leans on these.
    stage.single<SaveManager>();
    stage.single<AudioManager>();
    stage.single<DataManager>();
    stage.single<ObjectManager>();
    // The roots are stored in the `GameManager`, so it is made here, after the four managers above
    // and before any builder that hangs objects on a root.
    build_roots(scene, stage.single<GameManager>());
    set_up_collision_layers(scene);

    build_core(stage);
    build_sounds(stage);
    build_cameras(stage);
    build_hud(stage);
    build_world(stage);
    build_fleet(stage);
    build_harbour(stage);
    build_zones(stage);
    build_fishing(stage);
    build_career(stage);
    build_online(stage);

    // This check reads `props` from two managers, so it waits until the builders have run.
    guarded("checking the content", [&] {
        check_model_links(stage.content(), "metadata_gear", "prop_id", *stage.single<GameManager>().props);
        check_model_links(stage.content(), "metadata_fishing_gear", "secondary_prop_id",
                          *stage.single<FishingManager>().props);
    });
}

}  // namespace brinehold
