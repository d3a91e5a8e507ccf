#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/middle_save.h"
#include "game/save/oldest_file.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"
#include "game/save/serialized_save.h"
#include "game/save/user_data.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

constexpr const char* not_saved_message = "Your progress could not be saved. Check the free space on this device.";

void tell_player(std::string message) {
    if (const auto hud = ui_hud::instance) hud->info_stripe->send_message(hud->icon_info, std::move(message));
}

/// What the player loses with a save file that is gone, in their own words.
std::string cost_of_losing(std::string name) {
    if (name.ends_with(".copy")) name.resize(name.size() - std::string_view(".copy").size());
    if (name == Preferences::file_name)
        return "your wallet of cash, fish bucks, gold and blue chips, your levels and your chests start again";
    if (name == core_file) return "your marinas, tackle, bait and aquarium start again";
    if (name == journal_file) return "your career journal starts again";
    if (name.starts_with("boat_")) return "the boat that it held is lost";
    return "the game goes on without it";
}

void tell_of_damage(const std::string& name) {
    tell_player(fmt::format("The save file {} is damaged. It has been set aside, and {}.", name, cost_of_losing(name)));
}

void tell_of_loss(const std::string& name) {
    tell_player(fmt::format("The save file {} and its copy are missing, so {}.", name, cost_of_losing(name)));
}

void tell_of_restore(const std::string& name) {
    tell_player(fmt::format(
        "The save file {} was damaged or missing. It has been restored from the copy made at your last save.", name));
}

/// Whether the folder holds any save of a player beside the user data, and no user data of the oldest generation,
/// which its conversion brings in later.
bool has_other_saves(const FileSystem& files) {
    if (files.exists(oldest::user_file)) return false;
    if (files.exists(core_file) || files.exists(core_copy_file) || files.exists(older_core_file) ||
        files.exists(journal_file))
        return true;
    return std::ranges::any_of(files.list(), [](const std::string& name) {
        return name.starts_with("boat_") && (name.ends_with(".dat") || name.ends_with(".pb"));
    });
}

}  // namespace

// ---- Failures

void SaveManager::on_update() {
    // A write that failed at once never lands, and the player has heard of it; and while saves are protected, nothing
    // is meant to land, as the player has been told.
    if (write_failed_ || saves_protected_ || !ui_hud::instance) return;
    const bool unsaved = data_folder().unsaved();
    if (unsaved == told_unsaved_) return;
    told_unsaved_ = unsaved;
    // However many saves fail after the first, once is enough to hear of it.
    tell_player(unsaved ? not_saved_message : "Your progress has been saved.");
}

bool SaveManager::all_saved() const { return !saves_protected_ && !write_failed_ && !data_folder().unsaved(); }

bool SaveManager::try_write(const std::function<void()>& write) {
    if (saves_protected_ || applying_saved_state_) return false;
    try {
        write();
        return true;
    } catch (const StorageError& failure) {
        log_warning(failure.what());
        if (!std::exchange(write_failed_, true) && !told_unsaved_) tell_player(not_saved_message);
        return false;
    }
}

bool SaveManager::try_read(const std::string& name, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const FileError& failure) {
        log_warning(failure.what());
    } catch (const StorageError& damage) {
        log_warning(fmt::format("{} cannot be decoded. {}", name, damage.what()));
        if (try_write([&] { data_folder().set_aside(name); })) {
            tell_of_damage(name);
            return false;
        }
    }
    protect_saves();
    return false;
}

bool SaveManager::try_read_or_copy(const std::string& name, const std::string& copy,
                                   const std::function<void(const std::string& file)>& read) {
    FileSystem& files = data_folder();
    const bool found = files.exists(name);
    if (found) {
        try {
            read(name);
            return true;
        } catch (const FileError& failure) {
            log_warning(failure.what());
            protect_saves();
            return false;
        } catch (const StorageError& damage) {
            log_warning(fmt::format("{} cannot be decoded. {}", name, damage.what()));
            if (!try_write([&] { files.set_aside(name); })) {
                protect_saves();
                return false;
            }
        }
    }
    bool copy_damaged = false;
    if (files.exists(copy)) {
        try {
            read(copy);
            try_write([&] { files.write(name, files.read(copy)); });
            tell_of_restore(name);
            return true;
        } catch (const FileError& failure) {
            log_warning(failure.what());
            protect_saves();
        } catch (const StorageError& damage) {
            log_warning(fmt::format("{} cannot be decoded. {}", copy, damage.what()));
            copy_damaged = try_write([&] { files.set_aside(copy); });
            if (!copy_damaged) protect_saves();
        }
    }
    // One message for the file and its copy, which only stands in for it.
    if (found)
        tell_of_damage(name);
    else if (copy_damaged)
        tell_of_damage(copy);
    return false;
}

void SaveManager::without_saving(const std::function<void()>& apply) {
    const bool was_applying = std::exchange(applying_saved_state_, true);
    try {
        apply();
    } catch (...) {
        applying_saved_state_ = was_applying;
        throw;
    }
    applying_saved_state_ = was_applying;
}

void SaveManager::protect_saves() {
    if (std::exchange(saves_protected_, true)) return;
    tell_player("Your saves could not be read. To keep them safe, nothing is saved until you restart.");
}

// ---- The user data

void SaveManager::save_user_data() {
    try_write([this] {
        note_version_and_place();
        write_user_data(*this, preferences());
        preferences().flush();
    });
}

void SaveManager::load_user_data() {
    if (data_folder().save_undone())
        tell_player(
            "Your last save was damaged when the game stopped, so the game goes on from the save before it: what you "
            "did just before it stopped is lost.");
    check_preferences();
    if (!has_user_data(preferences()) && preferences().condition() == Preferences::Condition::sound &&
        has_other_saves(data_folder()))
        tell_of_loss(Preferences::file_name);
    if (!has_user_data(preferences())) write_first_save();
    // With saving off, not even a first save was stored, and the starting state stands.
    if (!has_user_data(preferences())) return;
    read_user_data(preferences(), *this);
    restore_place();
    // So that the store is whole again, whatever happens to its copy.
    if (preferences().condition() == Preferences::Condition::restored) save_user_data();
}

void SaveManager::check_preferences() {
    switch (preferences().condition()) {
        case Preferences::Condition::sound: break;
        case Preferences::Condition::restored: tell_of_restore(Preferences::file_name); break;
        case Preferences::Condition::damaged: tell_of_damage(Preferences::file_name); break;
        case Preferences::Condition::unreadable: protect_saves(); break;
    }
}

void SaveManager::write_first_save() {
    // It may be only the preference store that is missing, so the other saves are left as they are.
    const FileSystem& files = data_folder();
    sale_count = std::max(sale_count, first_unused_sale_index(files));
    save_user_data();
    if (!files.exists(core_file) && !files.exists(older_core_file)) save_core_data();
    if (!files.exists(journal_file)) save_logs();
}

void SaveManager::note_version_and_place() {
    const GameManager& game = *GameManager::instance;
    version_number = current_platform().version;
    if (game.current_marina) current_marina = game.current_marina->object().name;
    current_boat_point_index = game.current_boat_point ? game.current_boat_point->index : 0;
}

void SaveManager::restore_place() {
    Ref<marina> place = DataManager::instance->marina_dictionary.get(current_marina);
    auto berth = size_t(current_boat_point_index);
    if (!place || berth >= place->boat_points.size()) {
        place = DataManager::instance->marina_list.at(0);
        berth = 0;
    }
    GameManager::instance->current_marina = place;
    GameManager::instance->current_boat_point = place->boat_points.at(berth);
}

// ---- The player record and the boats

void SaveManager::save_progress() {
    if (const auto current = GameManager::instance->current_boat) save_boat(*current);
    save_core_data();
    save_user_data();
}

void SaveManager::save_core_data() { serialized_save->save_core_data(); }

void SaveManager::load_core_data() {
    const FileSystem& files = data_folder();
    const bool none = !files.exists(core_file) && !files.exists(core_copy_file) && !files.exists(older_core_file);
    serialized_save->load_core_data();
    // Asked afterwards, because a damaged file has been set aside by now and counts as missing.
    if (files.exists(core_file)) return;
    if (files.exists(older_core_file)) return load_middle_core();
    log_warning("Data DNE.");
    // A first run writes the record before it is read, so a player who has saved before has lost it.
    if (none && has_user_data(preferences())) tell_of_loss(core_file);
}

void SaveManager::save_boat(boat& owned) { serialized_save->save_boat(owned); }

void SaveManager::load_boats() {
    sale_count = std::clamp(sale_count, 0, most_boats_ever);
    for (int sale_index = 0; sale_index < sale_count; ++sale_index) load_boat(sale_index);
}

void SaveManager::load_boat(int sale_index) {
    serialized_save->load_boat(sale_index);
    if (data_folder().exists(boat_file(sale_index))) return;
    if (data_folder().exists(older_boat_file(sale_index))) return load_middle_boat(sale_index);
    log_info("Data DNE.");  // It was sold.
}

void SaveManager::delete_boat(boat& owned) { serialized_save->delete_boat(owned); }

// ---- The journal

void SaveManager::save_logs() {
    try_write([] { data_folder().write(journal_file, encode_journal(CareerManager::instance->journal_list)); });
}

void SaveManager::load_logs() {
    if (!data_folder().exists(journal_file)) return;
    try_read(journal_file, [] {
        const Bytes file = data_folder().read(journal_file);
        std::vector<log_entry> days = decode_journal(file, now().date());
        // The days before any damage are kept; a file that yields none is of another kind, and is set aside.
        if (days.empty() && file != encode_journal({})) throw StorageError("It holds no day of a career journal");
        for (log_entry& day : days) {
            CareerManager::instance->journal_list.push_back(std::move(day));
        }
    });
}

}  // namespace brinehold
