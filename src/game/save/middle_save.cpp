/*
 * Brings middle-generation files into the running game and saves them again in today's form. A
 * file is first read whole into a record, so one that fails is not applied; only then does LOAD
 * run, with saving held back. The save follows once everything from the file is in place.
 */
#include "game/save/middle_save.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/boat/boat.h"
#include "game/core/data_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

bool version_stored_levels() {
    constexpr float first_version_with_levels = 6.0f;
    // A version that is not a number counts as 0, hence as one without levels.
    return parse_float(SaveManager::instance->version_number).value_or(0) >= first_version_with_levels;
}

void name_paint_groups(DATA_boat& record) {
    const Ref<boat> model = DataManager::instance->boat_dictionary.get(record.ID);
    // With three stored groups and two in the model, the third stays unnamed; a null model names
    // none.
    for (size_t i = 0; model && i < std::min(record.MATERIAL.size(), model->material_groups.size()); ++i)
        record.MATERIAL[i].ID = model->material_groups[i].name;
}

}  // namespace

std::optional<MiddleCore> find_middle_core() {
    if (!data_folder().exists(older_core_file)) return std::nullopt;
    BRINEHOLD_PLAYER_DATA fresh;
    fresh.SAVE();
    std::optional<MiddleCore> core;
    SaveManager::instance->try_read(older_core_file, [&] {
        core = read_middle_core(data_folder().read(older_core_file), fresh.ref_MARINA,
                                DataManager::instance->marina_list.size(), version_stored_levels());
    });
    return core;
}

void load_middle_core() {
    const std::optional<MiddleCore> core = find_middle_core();
    if (!core) return;
    SaveManager::instance->without_saving([&] { core->record.LOAD(); });
    for (const fish_level_data& saved : core->fish_levels) {
        if (auto* levels = FishingManager::instance->fish_level_dictionary.find(saved.fish_id)) *levels = saved;
    }
    // Saving deletes the old file, so it waits until the fish levels have been taken over too.
    SaveManager::instance->save_core_data();
}

void load_middle_boat(int sale_index) {
    SaveManager& save = *SaveManager::instance;
    const std::string name = older_boat_file(sale_index);
    DATA_boat record;
    if (!save.try_read(name, [&] { record = read_middle_boat(data_folder().read(name), version_stored_levels()); }))
        return log_warning(fmt::format("load_boats() Error: boat with sale index {} DNE.", sale_index));
    // Not in the file, so it has to be set before LOAD runs.
    record.SALE_INDEX = sale_index;
    name_paint_groups(record);

    Ref<boat> owned;
    save.without_saving([&] { owned = record.LOAD(); });
    if (owned) save.save_boat(*owned);
}

}  // namespace brinehold
