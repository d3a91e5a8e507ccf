#include "game/save/legacy_save.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/format.h"
#include "game/boat/boat.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/zq.h"
#include "game/save/middle_save.h"
#include "game/save/oldest_format.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

const std::string user_file = "usr.txt", unlocks_file = "core.txt", metrics_file = "metrics.txt",
                  logs_file = "logs.txt";
constexpr std::string_view boat_prefix = "boat_", pins_prefix = "dat_";

std::string numbered_file(std::string_view prefix, int sale_index) {
    return std::string(prefix) + std::to_string(sale_index) + ".txt";
}

/// The sale indices of the files named exactly as `numbered_file` names them.
std::vector<int> numbered_files(std::string_view prefix) {
    std::vector<int> indices;
    for (const std::string& name : data_folder().list()) {
        if (!name.starts_with(prefix)) continue;
        const int index = parse_int(name.substr(prefix.size(), name.find('.') - prefix.size())).value_or(-1);
        if (index >= 0 && index < most_boats_ever && name == numbered_file(prefix, index)) indices.push_back(index);
    }
    return indices;
}

size_t marina_count() { return DataManager::instance->marina_list.size(); }

BRINEHOLD_PLAYER_DATA live_record() {
    BRINEHOLD_PLAYER_DATA record;
    record.SAVE();
    return record;
}

/// The record that the old files are laid over. An interrupted migration may have deleted some of them already, and
/// what those held is then only in `core.dat`.
BRINEHOLD_PLAYER_DATA record_so_far() {
    std::optional<BRINEHOLD_PLAYER_DATA> stored;
    if (data_folder().exists(core_file))
        SaveManager::instance->try_read(core_file,
                                        [&] { stored = ZQ::LoadFromFile<BRINEHOLD_PLAYER_DATA>(core_file); });
    else if (auto middle = find_middle_core())
        stored = std::move(middle->record);

    BRINEHOLD_PLAYER_DATA fresh = live_record();
    if (!stored) return fresh;
    // The old files go by the game's own places, berths, flags and zones, of which a stored record may have others.
    const auto lay_over = [](const auto& saved, auto& whole) {
        std::copy_n(saved.begin(), std::min(saved.size(), whole.size()), whole.begin());
    };
    for (DATA_marina& place : fresh.ref_MARINA) {
        const DATA_marina* saved = stored->find_marina(place.ID);
        if (!saved) continue;
        place.PRICE = saved->PRICE;
        place.LOCKED = saved->LOCKED;
        lay_over(saved->BP_LOCK, place.BP_LOCK);
    }
    lay_over(stored->ref_FLAG, fresh.ref_FLAG);
    stored->ref_MARINA = std::move(fresh.ref_MARINA);
    stored->ref_FLAG = std::move(fresh.ref_FLAG);
    return *stored;
}

/// Reads the old files into records and writes those, so that nothing but the user data reaches the running game.
class Migration {
public:
    /// False if the disk failed.
    bool run() {
        convert_player();
        LEGACY_load_logs();
        for (const int index : numbered_files(boat_prefix)) convert_boat(index);
        for (const int index : numbered_files(pins_prefix)) note_stray_pins(index);
        if (converted_.empty()) return true;
        save_.save_user_data();
        // In order of name, so a boat's file goes before its pins: without them it would lose its hold the next time.
        return save_.all_saved() && std::ranges::all_of(converted_, [&](const auto& file) {
                   return save_.try_write(file.first, [&] { retire(file.first, file.second); });
               });
    }

private:
    enum class Fate { remove, set_aside };

    /// False if the file is missing, damaged or beyond reach.
    bool read(const std::string& name, const std::function<void(OldestFile&)>& layout) {
        return files_.exists(name) && save_.try_read(name, [&] {
            OldestFile file(files_.read(name));
            layout(file);
            converted_[name] = file.read_whole() ? Fate::remove : Fate::set_aside;
        });
    }

    template <class Record>
    void write(const Record& record, const std::string& name, const std::string& replaced) {
        save_.try_write(name, [&] {
            ZQ::SaveToFile(record, name);
            if (files_.exists(replaced)) files_.remove(replaced);
        });
    }

    void retire(const std::string& name, Fate fate) {
        if (fate == Fate::remove) return files_.remove(name);
        log_warning(name + " was only partly read, and is kept as " + files_.set_aside(name));
    }

    void convert_player() {
        if (!files_.exists(user_file) && !files_.exists(unlocks_file) && !files_.exists(metrics_file)) return;
        BRINEHOLD_PLAYER_DATA record = record_so_far();
        read(user_file, [&](OldestFile& file) { LEGACY_load_user_data(file, record); });
        read(unlocks_file, [&](OldestFile& file) { LEGACY_load_core_unlocks(file, record); });
        read(metrics_file, [&](OldestFile& file) { LEGACY_load_daily_metrics(file, record); });
        write(record, core_file, older_core_file);
    }

    void LEGACY_load_user_data(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
        const int boats_known = save_.sale_count;
        save_.current_marina = record.ref_MARINA.at(0).ID;
        save_.current_boat_point_index = 0;
        exchange_user_data(file, save_, record);
        save_.sale_count = std::max(save_.sale_count, boats_known);
        save_.restore_place();
    }

    static void LEGACY_load_core_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
        exchange_core_unlocks(file, record, marina_count());
    }

    static void LEGACY_load_daily_metrics(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
        record.ref_POPULATION = live_record().ref_POPULATION;
        exchange_daily_metrics(file, record, marina_count());
    }

    void LEGACY_load_logs() {
        std::vector<log_entry> days;
        if (!read(logs_file, [&](OldestFile& file) { exchange_logs(file, days); })) return;
        save_.try_write(journal_file, [&] { files_.write(journal_file, encode_journal(days)); });
    }

    void convert_boat(int index) {
        const std::string name = numbered_file(boat_prefix, index), pins_name = numbered_file(pins_prefix, index);
        std::optional<DATA_boat> record;
        if (!read(name, [&](OldestFile& file) { record = LEGACY_load_boat(file); })) return;
        if (!record) {
            converted_.erase(name);
            return;
        }
        const bool has_pins = read(pins_name, [&](OldestFile& file) { exchange_pins(file, record->PIN); });
        if (!has_pins || converted_.at(pins_name) != Fate::remove) {
            // A boat whose pin file fails has always lost its catch. Its own file is then kept, as the proof of it.
            if (!record->FISH.empty()) converted_[name] = Fate::set_aside;
            record->FISH.clear();
            record->CURRENT_FISH_VALUE = 0;
        }
        record->SALE_INDEX = index;
        write(*record, boat_file(index), older_boat_file(index));
        save_.sale_count = std::max(save_.sale_count, index + 1);
    }

    /// None if the catalogue no longer has its model.
    static std::optional<DATA_boat> LEGACY_load_boat(OldestFile& file) {
        DATA_boat record;
        file("id", record.ID);
        const Ref<boat> model = DataManager::instance->boat_dictionary.get(record.ID);
        if (!model) {
            log_warning("load_boats() Error: boat id " + record.ID + " DNE.");
            return std::nullopt;
        }
        record.SAVE(*model);
        record.LOCATION_POSITION = Vec3{0};  // The model stands in the shop.
        exchange_boat(file, record);
        return record;
    }

    /// A migration that was stopped between deleting a boat's two files has left this one.
    void note_stray_pins(int index) {
        if (files_.exists(numbered_file(boat_prefix, index)) || !files_.exists(boat_file(index))) return;
        std::vector<DATA_pin> already_converted;
        read(numbered_file(pins_prefix, index), [&](OldestFile& file) { exchange_pins(file, already_converted); });
    }

    SaveManager& save_ = *SaveManager::instance;
    FileSystem& files_ = data_folder();
    std::map<std::string, Fate> converted_;
};

void write_oldest(const std::string& name, const std::function<void(OldestFile&)>& layout) {
    OldestFile file;
    layout(file);
    data_folder().write(name, file.bytes());
}

}  // namespace

void legacy_save::check_legacy_saves() {
    SaveManager& save = *SaveManager::instance;
    if (!save.saves_protected() && !Migration().run()) save.protect_saves();
}

void legacy_save::LEGACY_save_user_data() {
    SaveManager::instance->note_version_and_place();
    BRINEHOLD_PLAYER_DATA record = live_record();
    write_oldest(user_file, [&](OldestFile& file) { exchange_user_data(file, *SaveManager::instance, record); });
}

void legacy_save::LEGACY_save_core_unlocks() {
    BRINEHOLD_PLAYER_DATA record = live_record();
    write_oldest(unlocks_file, [&](OldestFile& file) { exchange_core_unlocks(file, record, marina_count()); });
}

void legacy_save::LEGACY_save_daily_metrics() {
    BRINEHOLD_PLAYER_DATA record = live_record();
    write_oldest(metrics_file, [&](OldestFile& file) { exchange_daily_metrics(file, record, marina_count()); });
}

void legacy_save::LEGACY_save_logs() {
    write_oldest(logs_file, [](OldestFile& file) { exchange_logs(file, CareerManager::instance->journal_list); });
}

void legacy_save::LEGACY_save_boat(const boat& owned) {
    DATA_boat record;
    record.SAVE(owned);
    write_oldest(numbered_file(boat_prefix, owned.sale_index), [&](OldestFile& file) { exchange_boat(file, record); });
    write_oldest(numbered_file(pins_prefix, owned.sale_index),
                 [&](OldestFile& file) { exchange_pins(file, record.PIN); });
}

void legacy_save::revert_visual_state(boat& owned) {
    DATA_boat record;
    record.SAVE(owned);
    OldestFile file(data_folder().read(numbered_file(boat_prefix, owned.sale_index)));
    exchange_looks(file, record);
    record.REVERT_VISUAL_STATE(owned);
    for (material_group& group : owned.material_groups) group.load();
    owned.boat_name = record.BOAT_NAME;
    owned.boat_name_color = record.BOAT_NAME_COLOR;
    owned.boat_name_font_index = record.BOAT_NAME_FONT_INDEX;
}

}  // namespace brinehold
