#include "game/save/legacy_save.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/format.h"
#include "game/core/zq.h"
#include "game/save/middle_save.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

using namespace oldest;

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

/// The record that the old files are laid over. An interrupted migration may have deleted some of them already, and
/// what those held is then only in `core.dat`.
BRINEHOLD_PLAYER_DATA record_so_far() {
    std::optional<BRINEHOLD_PLAYER_DATA> stored;
    if (data_folder().exists(core_file))
        SaveManager::instance->try_read(
            core_file, [&] { stored = decode_save<BRINEHOLD_PLAYER_DATA>(data_folder().read(core_file)); });
    else if (auto middle = find_middle_core())
        stored = std::move(middle->record);

    BRINEHOLD_PLAYER_DATA fresh;
    fresh.SAVE();
    if (!stored) return fresh;
    // The old files go by the game's own places, berths and flags, of which a stored record may have others.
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
        convert_journal();
        for (const int index : numbered_files(boat_prefix)) convert_boat(index);
        for (const int index : numbered_files(pins_prefix)) note_stray_pins(index);
        if (converted_.empty()) return true;
        save_.save_user_data();
        // In order of name, so a boat's file goes before its pins: without them it would lose its hold the next time.
        return save_.all_saved() && std::ranges::all_of(converted_, [&](const auto& file) {
                   return save_.try_write([&] { retire(file.first, file.second); });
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

    void write(const DATA_boat& record, int index) {
        save_.try_write([&] {
            ZQ::SaveToFile(record, boat_file(index));
            if (files_.exists(older_boat_file(index))) files_.remove(older_boat_file(index));
        });
    }

    void retire(const std::string& name, Fate fate) {
        if (fate == Fate::remove) return files_.remove(name);
        log_warning(name + " was only partly read, and is kept as " + files_.set_aside(name));
    }

    void convert_player() {
        if (!files_.exists(user_file) && !files_.exists(unlocks_file) && !files_.exists(metrics_file)) return;
        BRINEHOLD_PLAYER_DATA record = record_so_far();
        read(user_file, [&](OldestFile& file) {
            const int boats_known = save_.sale_count;
            legacy_save::LEGACY_load_user_data(file, save_, record);
            save_.sale_count = std::max(save_.sale_count, boats_known);
            save_.restore_place();
        });
        read(unlocks_file, [&](OldestFile& file) { legacy_save::LEGACY_load_core_unlocks(file, record); });
        read(metrics_file, [&](OldestFile& file) { legacy_save::LEGACY_load_daily_metrics(file, record); });
        save_.try_write([&] {
            write_core_file(record);
            if (files_.exists(older_core_file)) files_.remove(older_core_file);
        });
    }

    void convert_journal() {
        std::vector<log_entry> days;
        if (!read(logs_file, [&](OldestFile& file) { days = legacy_save::LEGACY_load_logs(file); })) return;
        save_.try_write([&] { files_.write(journal_file, encode_journal(days)); });
    }

    bool read_pins(const std::string& name, DATA_boat& record) {
        return read(name, [&](OldestFile& file) { record.PIN = legacy_save::load_pins(file); });
    }

    void convert_boat(int index) {
        const std::string name = numbered_file(boat_prefix, index), pins_name = numbered_file(pins_prefix, index);
        std::optional<DATA_boat> record;
        if (!read(name, [&](OldestFile& file) { record = legacy_save::LEGACY_load_boat(file, index); })) return;
        if (!record) {
            converted_.erase(name);
            return;
        }
        if (!read_pins(pins_name, *record) || converted_.at(pins_name) != Fate::remove) {
            // A boat whose pin file fails has always lost its catch. Its own file is then kept, as the proof of it.
            if (!record->FISH.empty()) converted_[name] = Fate::set_aside;
            record->FISH.clear();
            record->CURRENT_FISH_VALUE = 0;
        }
        write(*record, index);
        save_.sale_count = std::max(save_.sale_count, index + 1);
    }

    /// A migration that was stopped between deleting a boat's two files has left the second. So has one that met a
    /// damaged boat, whose sale index may since have gone to another: those pins were never converted, and stay.
    void note_stray_pins(int index) {
        const std::string name = numbered_file(pins_prefix, index), converted_name = boat_file(index);
        if (files_.exists(numbered_file(boat_prefix, index)) || !files_.exists(converted_name)) return;
        std::optional<DATA_boat> record;
        save_.try_read(converted_name, [&] { record = decode_save<DATA_boat>(files_.read(converted_name)); });
        if (!record) return;
        const std::string as_converted = to_save_json(*record);
        if (read_pins(name, *record) && to_save_json(*record) != as_converted) converted_.erase(name);
    }

    SaveManager& save_ = *SaveManager::instance;
    FileSystem& files_ = data_folder();
    std::map<std::string, Fate> converted_;
};

}  // namespace

void legacy_save::check_legacy_saves() {
    SaveManager& save = *SaveManager::instance;
    if (!save.saves_protected() && !Migration().run()) save.protect_saves();
}

}  // namespace brinehold
