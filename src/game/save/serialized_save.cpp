#include "game/save/serialized_save.h"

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

/// None if the file is missing or cannot be read.
template <class Record>
std::optional<Record> read_record(const std::string& name) {
    std::optional<Record> record;
    if (data_folder().exists(name))
        SaveManager::instance->try_read(name, [&] { record = ZQ::LoadFromFile<Record>(name); });
    return record;
}

}  // namespace

void serialized_save::save_core_data() {
    SaveManager::instance->try_write(core_file, [] {
        BRINEHOLD_PLAYER_DATA& record = *SaveManager::instance->VAR_data;
        record.SAVE();
        ZQ::SaveToFile(record, core_file);
        remove_if_present(older_core_file);
    });
}

void serialized_save::load_core_data() {
    auto record = read_record<BRINEHOLD_PLAYER_DATA>(core_file);
    if (!record) return;
    SaveManager& save = *SaveManager::instance;
    *save.VAR_data = std::move(*record);
    save.without_saving([&] { save.VAR_data->LOAD(); });
}

void serialized_save::save_boat(boat& owned) {
    // A template has a sale index too, and would overwrite the file of the boat that it really belongs to.
    if (std::ranges::count(DataManager::instance->owned_boats, Ref(owned)) == 0) return;
    const std::string name = boat_file(owned.sale_index);
    SaveManager::instance->try_write(name, [&] {
        owned.VAR_data->SAVE(owned);
        ZQ::SaveToFile(*owned.VAR_data, name);
        remove_if_present(older_boat_file(owned.sale_index));
    });
}

void serialized_save::load_boat(int sale_index) {
    auto record = read_record<DATA_boat>(boat_file(sale_index));
    if (!record) return;
    record->SALE_INDEX = sale_index;  // Whatever a file says, its boat must be saved back to it.
    SaveManager::instance->without_saving([&] { record->LOAD(); });
}

void serialized_save::load_boats() {
    const int count = std::min(SaveManager::instance->sale_count, most_boats_ever);
    for (int sale_index = 0; sale_index < count; ++sale_index) load_boat(sale_index);
}

void serialized_save::delete_boat(boat& owned) {
    SaveManager::instance->try_write(boat_file(owned.sale_index), [&] {
        remove_if_present(older_boat_file(owned.sale_index));
        remove_if_present(boat_file(owned.sale_index));
    });
    remove_from_game(owned);
}

void serialized_save::remove_from_game(boat& owned) {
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
