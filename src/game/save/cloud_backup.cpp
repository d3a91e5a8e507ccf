// The hooks through which the platform's cloud service backs the game up and restores it.

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/marina.h"
#include "game/boat/rig_camera.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/zq.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rig_fishing.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"
#include "game/save/serialized_save.h"
#include "game/save/user_data.h"
#include "game/ui/info_stripe.h"
#include "game/ui/main_menu.h"
#include "game/ui/reward_card.h"
#include "game/ui/settings.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"

namespace brinehold {
namespace {

/// What the cloud has put into the data folder, apart from the user data.
struct Download {
    Bytes core_file;
    BRINEHOLD_PLAYER_DATA core;
    std::map<int, DATA_boat> boats;  ///< By sale index.
    std::vector<log_entry> journal;
    /// The message cards that the backup had still to pay.
    std::vector<RewardCard> cards;
};

/// Reads all of it before anything is given up for it. None if any file fails.
std::optional<Download> read_download() try {
    FileSystem& files = data_folder();
    const Bytes backup = files.read(backup_file);
    const int sale_count = decode_backup(backup, *SaveManager::instance).sale_count;
    Download download;
    if (const std::string cards = decode_backup_cards(backup); !cards.empty())
        download.cards = read_reward_cards(cards);
    download.core_file = files.read(core_file);
    download.core = decode_save<BRINEHOLD_PLAYER_DATA>(download.core_file);
    for (int index = 0; index < std::min(sale_count, most_boats_ever); ++index) {
        if (!files.exists(boat_file(index))) continue;
        download.boats[index] = decode_save<DATA_boat>(files.read(boat_file(index)));
        if (download.boats[index].SALE_INDEX != index) throw StorageError(boat_file(index) + " holds another boat");
    }
    if (files.exists(journal_file)) download.journal = decode_journal(files.read(journal_file), now().date());
    return download;
} catch (const StorageError& failure) {
    log_warning(std::string("The cloud save cannot be restored. ") + failure.what());
    return std::nullopt;
}

/// A restore can come at any moment, so this ends whatever the player was doing with a boat that is about to go.
void leave_the_boat() {
    GameManager& game = *GameManager::instance;
    ui_hud& hud = *ui_hud::instance;
    if (hud.info_stripe->shown()) hud.info_stripe->toggle_stripe();
    // Any page of the menu would do but the home page, whose daily cycle must wait for the restored game.
    hud.switch_menu(menu_state::main_menu_settings);
    if (game.current_boat && game.rig_fishing->object().is_within(game.current_boat->object()))
        game.rig_fishing->close();
    FishingManager::instance->stop();
    game.set_current_boat(nullptr);
}

/// Removes what loading the saves would add to instead of replace.
void clear_running_game() {
    // Dinghies first, or they would be destroyed with the davits that they hang from.
    Refs<boat> fleet = DataManager::instance->owned_boats;
    std::ranges::partition(fleet, [](const Ref<boat>& owned) { return owned->stored; });
    for (const auto& owned : fleet) {
        SaveManager::instance->serialized_save->remove_from_game(*owned);
    }
    map_menu& chart = *ui_hud::instance->map_menu;
    for (const auto& marker : std::array(chart.waypoints)) {
        if (marker) chart.remove_waypoint(marker);
    }
    for (auto& [key, items] : FishingManager::instance->gear_inventory) items.clear();
    for (ContractPtr* slot : CareerManager::instance->contract_slots()) *slot = std::make_shared<contract>();
}

void load_download(Download download) {
    // The copy that would stand in for the player record must be the restored one.
    data_folder().write(core_copy_file, download.core_file);
    SaveManager& save = *SaveManager::instance;
    *save.VAR_data = std::move(download.core);
    save.VAR_data->LOAD();
    save.sale_count = std::clamp(save.sale_count, 0, most_boats_ever);
    for (int index = 0; index < save.sale_count; ++index) {
        if (download.boats.contains(index))
            download.boats.at(index).LOAD();
        else
            save.load_boat(index);  // Sold, or in a file of the middle generation.
    }
    CareerManager::instance->journal_list = std::move(download.journal);
}

/// Whatever screen was up may show a boat that is gone, so the game begins again from the home page.
void show_restored_game() {
    for (const auto& place : DataManager::instance->marinas_and_ports()) place->load_metadata();
    DataManager::instance->park_owned_boats();
    ui_hud& hud = *ui_hud::instance;
    hud.main_menu->settings->update_all();
    GameManager::instance->update_weather();
    exp_manager::instance->flush_exp();
    hud.gameplay_menu_state = menu_state::dock;
    // The view may have been turned at the helm, which the berth must not inherit.
    GameManager::instance->rig_camera->take_berth_view();
    hud.switch_menu(menu_state::main_menu_home);
}

}  // namespace

void SaveManager::MOBILE_write_backup() {
    const bool written = try_write([this] {
        note_version_and_place();
        const std::string cards = ui_hud::instance ? write_reward_cards(ui_hud::instance->info_stripe->unpaid()) : "";
        data_folder().write(backup_file, encode_backup(*this, cards));
    });
    // The platform uploads the file as soon as this returns, between frames, so it lands now and not at the end of
    // the next frame. Nothing else is waiting then but what a failed commit left, which goes with it.
    if (written) data_folder().commit();
}

bool SaveManager::MOBILE_load_backup() {
    try {
        static_cast<PlayerState&>(*this) = decode_backup(data_folder().read(backup_file), *this);
        return true;
    } catch (const StorageError& failure) {
        log_warning(backup_file + ": " + failure.what());
        return false;
    }
}

void SaveManager::MOBILE_cloud_upload_success(DateTime timestamp) {
    timestamp_cloud = timestamp;
    const ui_hud& hud = *ui_hud::instance;
    hud.info_stripe->send_message(hud.icon_info, "[SUCCESS]: Your cloud save has been updated.");
    save_user_data();
}

void SaveManager::MOBILE_delete_backup() {
    try {
        data_folder().remove(backup_file);
        data_folder().commit();
    } catch (const FileError&) {
        log_warning("MOBILE_delete_backup DNE");
    }
}

void DataManager::MOBILE_flush_save(DateTime timestamp) {
    SaveManager& save = *SaveManager::instance;
    if (save.saves_protected()) return log_warning("The cloud save cannot be restored until the game is restarted.");
    // What waits to be saved would be laid over the download, and then over the restored game.
    if (data_folder().unsaved()) return log_warning("The cloud save cannot be restored until the game has been saved.");
    std::optional<Download> download = read_download();
    if (!download || !save.MOBILE_load_backup()) return;
    const std::vector<RewardCard> cards = std::move(download->cards);
    save.without_saving([&] {
        leave_the_boat();
        clear_running_game();
        load_download(std::move(*download));
    });

    GameManager& game = *GameManager::instance;
    if (!game.current_boat_point) game.current_boat_point = game.current_marina->boat_points.at(0);
    save.timestamp_cloud = timestamp;
    save.cloud_sync_enabled = true;
    save.save_user_data();
    // The cards of the running game went with its unlocks; those of the backup have still to pay.
    ui_hud::instance->info_stripe->replace_unpaid(cards);
    show_restored_game();
    ui_hud::instance->info_stripe->send_message("Your cloud save has been synced");
}

}  // namespace brinehold
