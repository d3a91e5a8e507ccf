/*
 * Builds the fishing part of the game scene. Tackle records come from content through a provider,
 * and each one other than a line gets a pool that builds its model on demand, while the models of
 * rod-caught species are built at once. Both sets hang under the FishingManager's object. The rod
 * rig, the HUD, the tacklebox and the aquarium are built after the manager is filled.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/storage/content.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/lure_trolling.h"
#include "stage/areas.h"
#include "stage/fishing/fishing_setup.h"
#include "stage/fishing/rod_rig.h"
#include "stage/models/fish/fish_look.h"
#include "stage/models/fish/fish_model.h"
#include "stage/models/tackle/tackle_models.h"
#include "stage/screens/fishing/fishing_screens.h"

namespace brinehold {
namespace {

// Serves both as the content folder and as the key under which the records are provided and
// loaded, so the two cannot drift apart.
constexpr const char* tackle_folder = "metadata_fishing_gear";

std::vector<Asset<metadata_fishing_gear>> read_tackle(const Content& content) {
    std::vector<Asset<metadata_fishing_gear>> assets;
    for (auto& [name, record] : content.read_folder<metadata_fishing_gear>(tackle_folder)) {
        // The file's name is set before the icon is made, so that tackle_icon gets a record that
        // already has it.
        record.name = name;
        record.icon = tackle_icon(record);
        assets.push_back({name, std::make_shared<metadata_fishing_gear>(std::move(record))});
    }
    return assets;
}

/// Its copies are made as they are needed.
void add_model_pool(Object& props, const std::string& name, objectPooler::Template build) {
    props.add_child(name).add<objectPooler>().objectToPool = std::move(build);
}

void add_tackle_pools(Object& props) {
    for (int feet : {6, 9, 12})
        add_model_pool(props, "pole_" + std::to_string(feet),
                       [feet](Object& parent) -> Object& { return build_pole(parent, feet); });

    for (const Asset<metadata_fishing_gear>& asset : resources().load_all<metadata_fishing_gear>(tackle_folder)) {
        const fishing_gear_type kind = asset.value->type;
        if (kind == fishing_gear_type::line) continue;
        // Whatever is not a rod, reel or bait is built as a lure, so a new type would become one
        // too unless it gets a branch here.
        const auto build = kind == fishing_gear_type::rod    ? build_rod_handle
                           : kind == fishing_gear_type::reel ? build_reel
                           : kind == fishing_gear_type::bait ? build_bait
                                                             : build_lure;
        // The template can run long after this loop has ended, so it keeps the builder and the
        // record by value.
        add_model_pool(props, asset.name,
                       [build, record = asset.value](Object& parent) -> Object& { return build(parent, *record); });
    }
}

void add_species_models(Object& holder, const Content& content) {
    // A species whose `rod` is not set gets no model here.
    for (const auto& [id, species] : resources().load_all<metadata>("metadata"))
        if (species->rod) build_fish_model(holder, id, read_fish_look(content, id));
}

Object& build_trolling_lure(Object& parent) {
    Object& object = parent.add_child("trolling lure");
    auto& line = object.add_child("line").add<LineRenderer>(0.003f);
    line.end_width = 0.009f;
    object.add<lure_trolling>().line_renderer = line;
    return object;
}

void build_manager(Stage& stage, const FishingSetup& setup) {
    auto& manager = stage.single<FishingManager>();
    manager.very_small = setup.very_small;
    manager.small = setup.small;
    manager.medium = setup.medium;
    manager.large = setup.large;
    manager.very_large = setup.very_large;
    manager.loadout_A_unlocked = true;

    // Both holders are made outside the guards, so `props` and `fish` are set even if filling them
    // fails.
    manager.props = manager.object().add_child("tackle models");
    manager.fish = manager.object().add_child("species models");
    // A catalogue that cannot be read is reported, and the game starts without it.
    guarded("tackle models", [&] { add_tackle_pools(*manager.props); });
    // A guard of its own means that trouble with the tackle does not cost the species their
    // models.
    guarded("species models", [&] { add_species_models(*manager.fish, stage.content()); });
}

}  // namespace

void build_fishing(Stage& stage) {
    // This has to come before build_manager, whose tackle pools load the records through this
    // provider.
    stage.scene().resources().provide<metadata_fishing_gear>(tackle_folder,
                                                             [&stage] { return read_tackle(stage.content()); });
    const auto setup = stage.content().read<FishingSetup>(FishingSetup::file);
    build_manager(stage, setup);
    auto& pools = stage.single<ObjectManager>();
    pools.lure_trolling = pools.add_pool(6, build_trolling_lure);

    build_rod_rig(stage);
    build_fishing_hud(stage, setup);
    build_tacklebox(stage);
    build_aquarium(stage);
}

}  // namespace brinehold
