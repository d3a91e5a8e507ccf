/*
 * Fills the stage with what sails and who sails it: engine profiles, the boats, helm, flag,
 * captains and crew. Collision rules come first, before any hull is built, and each boat starts
 * hidden in the shop, which `GameManager` must already hold.
 */
#include "engine/audio/audio.h"
#include "engine/storage/content.h"
#include "game/boat/boat.h"
#include "game/boat/flag.h"
#include "game/boat/rig_boat_controls.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "stage/areas.h"
#include "stage/layers.h"
#include "stage/models/boats/boat_template.h"
#include "stage/models/boats/figures.h"
#include "stage/models/boats/helm_props.h"

namespace brinehold {
namespace {

void add_engine_profiles(Stage& stage) {
    // The entries are not const because their clips are filled in before they are added to the
    // profiles. An engine without a sound gets neither clip; those with one share the same
    // start-up sound.
    for (EngineDesign& engine : stage.content().read<std::vector<EngineDesign>>("engines.json")) {
        if (engine.sound) {
            engine.fx_idle = resources().load<AudioClip>("loops", *engine.sound);
            engine.fx_startup = resources().load<AudioClip>("sfx", "fx_engine_start");
        }
        stage.single<DataManager>().engine_profiles.push_back(engine);
    }
}

void add_people(Stage& stage) {
    GameManager& game = stage.single<GameManager>();
    Object& ashore = stage.scene().add_object("captains");
    // The male captain is the player's avatar until something else is chosen.
    game.player_avatar = game.male_avatar = build_figure(ashore, avatar_type::player_male);
    game.female_avatar = build_figure(ashore, avatar_type::player_female);
    game.male_avatar->hide();
    game.female_avatar->hide();

    ObjectManager& objects = stage.single<ObjectManager>();
    const auto crew = [&](avatar_type type) -> objectPooler& {
        // Captures the type by value, because the pool may call this after `crew` has returned.
        return objects.add_pool(1, [type](Object& parent) -> Object& { return build_figure(parent, type).object(); });
    };
    objects.crew_male = crew(avatar_type::crew_male);
    objects.crew_female = crew(avatar_type::crew_female);
}

}  // namespace

void build_fleet(Stage& stage) {
    set_up_collision_layers(stage.scene());
    add_engine_profiles(stage);

    GameManager& game = stage.single<GameManager>();
    for (const auto& plan : read_boat_plans(stage.content())) build_boat(plan, *game.shop).hide();

    game.rig_boat_controls = stage.single<rig_boat_controls>();
    build_helm_props(*game.rig_boat_controls);
    game.flag = stage.single<flag>();
    build_cloth_flag(*game.flag);
    add_people(stage);
}

}  // namespace brinehold
