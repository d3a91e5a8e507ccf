/*
 * Moves the player record and the boats between the running game and their files. Saves run inside
 * SaveManager::try_write, which does nothing while saves are protected or a saved state is being
 * applied. Loads decode into a local record first, so a damaged file changes nothing in the game,
 * and then apply it with LOAD under without_saving, so that a save set off by loading cannot
 * overwrite the files.
 */
#include "game/save/serialized_save.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "game/boat/avatar.h"
#include "game/boat/boat.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/rig_boat_controls.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/zq.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

void remove_if_present(const std::string& name) {
    if (data_folder().exists(name)) data_folder().remove(name);
}

// Lets exceptions through, so call it inside try_read or try_read_or_copy, which treat a failed
// read and damaged content differently.
template <class Record>
Record read_record(const std::string& name) {
    return decode_save<Record>(data_folder().read(name));
}

}  // namespace

void serialized_save::save_core_data() {
    SaveManager::instance->try_write([] {
        BRINEHOLD_PLAYER_DATA& record = *SaveManager::instance->VAR_data;
        record.SAVE();
        write_core_file(record);
        // Comes last so that a write that throws skips it and leaves the older file to load from.
        remove_if_present(older_core_file);
    });
}

void serialized_save::load_core_data() {
    std::optional<BRINEHOLD_PLAYER_DATA> record;
    SaveManager& save = *SaveManager::instance;
    save.try_read_or_copy(core_file, core_copy_file,
                          [&](const std::string& file) { record = read_record<BRINEHOLD_PLAYER_DATA>(file); });
    if (!record) return;
    *save.VAR_data = std::move(*record);
    save.without_saving([&] { save.VAR_data->LOAD(); });
}

void serialized_save::save_boat(boat& owned) {
    // A template has a sale index too, and would overwrite the file of the boat that it really belongs to.
    if (std::ranges::count(DataManager::instance->owned_boats, Ref(owned)) == 0) return;
    const std::string name = boat_file(owned.sale_index);
    SaveManager::instance->try_write([&] {
        owned.VAR_data->SAVE(owned);
        ZQ::SaveToFile(*owned.VAR_data, name);
        remove_if_present(older_boat_file(owned.sale_index));
    });
}

void serialized_save::load_boat(int sale_index) {
    const std::string name = boat_file(sale_index);
    std::optional<DATA_boat> record;
    if (data_folder().exists(name)) {
        SaveManager::instance->try_read(name, [&] {
            auto read = read_record<DATA_boat>(name);
            // Another boat's record would bring her twice.
            if (read.SALE_INDEX != sale_index)
                throw StorageError(fmt::format("It holds the boat of sale index {}", read.SALE_INDEX));
            record = std::move(read);
        });
    }
    if (!record) return;
    // Runs outside try_read, so an exception from LOAD is not taken for a damaged file.
    SaveManager::instance->without_saving([&] { record->LOAD(); });
}

void serialized_save::load_boats() {
    const int count = std::min(SaveManager::instance->sale_count, most_boats_ever);
    for (int sale_index = 0; sale_index < count; ++sale_index) load_boat(sale_index);
}

void serialized_save::delete_boat(boat& owned) {
    SaveManager::instance->try_write([&] {
        // The older file goes first. In the other order, a stop between the two steps would leave
        // only the older file, and SaveManager::load_boat would bring the boat back from it.
        remove_if_present(older_boat_file(owned.sale_index));
        remove_if_present(boat_file(owned.sale_index));
    });
    remove_from_game(owned);
}

void serialized_save::remove_from_game(boat& owned) {
    // Once off this list the boat is refused by save_boat, so a save during the steps below cannot
    // write its file again.
    std::erase(DataManager::instance->owned_boats, Ref(owned));
    owned.free_resources();
    owned.unload();
    GameManager& game = *GameManager::instance;
    game.rig_boat_controls->unload();
    // Either captain may have stood on it, and neither must go with it.
    for (const auto& captain : {game.male_avatar, game.female_avatar}) captain->object().set_parent(nullptr);
    game.current_fishing_profile = nullptr;
    owned.cull_sensor->object().destroy();
    owned.object().destroy();
}

}  // namespace brinehold
