// The tags of "usr.txt".
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/save/legacy_save.h"
#include "game/save/save_files.h"
#include "game/save/save_manager.h"
#include "game/save/user_data.h"
#include "game/zones/map_menu.h"

namespace brinehold {
namespace {

using namespace oldest;

constexpr size_t contract_slots = 3;

std::string contract_prefix(size_t slot) { return "contract_" + letter(slot); }

/// What the preference store now keeps under the same keys.
void exchange_keys(OldestFile& file, PlayerState& player, auto... keys) {
    // Each key leads to a pointer to a member of player, so the field's own type decides which
    // type is read or written under the tag. The first missing key throws and the rest are not
    // looked at.
    for (const char* key : {keys...})
        std::visit([&](auto field) { file(key, player.*field); }, user_data_field(key).value());
}

// Serves both directions, so the catalogue checks run on writing as well. A failure throws
// StorageError with contract filled up to that point; LEGACY_read_contract_data therefore passes a
// scratch record.
void exchange_contract(OldestFile& file, DATA_contract& contract, Tag prefix) {
    file(prefix + "_active", contract.ACTIVE);
    if (!contract.ACTIVE) return;
    const DataManager& catalogue = *DataManager::instance;
    file(prefix + "_marina_id", contract.ID_marina);
    require(catalogue.marina_dictionary.contains(contract.ID_marina), contract.ID_marina);
    file(prefix + "_reward_exp", contract.EXP);
    file(prefix + "_reward_cash", contract.CASH);
    // Order numbers close the tags: the second order of contract_A has its id under
    // contract_A_metadata_id_1.
    file.list(prefix + "_order_count", contract.ref_ORDER, [&](DATA_contract_order& order, Tag k) {
        file(prefix + "_metadata_id_" + k, order.ID);
        require(catalogue.fish_dictionary.contains(order.ID), order.ID);
        file(prefix + "_total_quantity_" + k, order.QUANTITY);
        file(prefix + "_current_quantity_" + k, order.QUANTITY_CURRENT);
    });
}

// Needs the marinas in record beforehand. Both values pass through locals, so player takes a value
// only after its check: an unknown marina changes nothing, and a bad berth leaves the new marina
// with the previous berth index.
void exchange_place(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record) {
    std::string name = player.current_marina;
    file("current_marina", name);
    const DATA_marina* place = record.find_marina(name);
    require(place, name);
    player.current_marina = name;

    int berth = player.current_boat_point_index;
    file("current_boat_point_index", berth);
    // A negative berth becomes a huge size_t and fails like one past the end. With four berths, 0
    // to 3 pass.
    require(size_t(berth) < place->BP_LOCK.size(), "such berth");
    player.current_boat_point_index = berth;
}

void exchange_waypoints(OldestFile& file, std::vector<DATA_waypoint>& waypoints) {
    waypoints.resize(map_menu::waypoint_slots);
    for (size_t slot = 0; DATA_waypoint & waypoint : waypoints) {
        const std::string prefix = "waypoint_" + letter(slot++);
        bool enabled = waypoint.is_enabled;
        file(prefix + "_enabled", enabled);
        if (enabled) file(prefix + "_position", waypoint.location);
        // Set last, so a waypoint whose position is missing is not switched on by the failed read.
        waypoint.is_enabled = enabled;
    }
}

void exchange_before_contracts(OldestFile& file, PlayerState& player) {
    exchange_keys(file, player, "version_number", "username", "last_logged_in_timestamp", "time_counter_fish_stock",
                  "time_counter_gold_bonus", "level", "exp", "cash", "gold", "quality_index", "time_of_day_index",
                  "vibrate", "sound", "raining", "cloudy", "sale_count", "soak_count", "ad_count", "tip_index",
                  "chest_basic_count", "chest_pro_count", "chest_elite_count", "basic_chest_time_stamp",
                  "timed_basic_chest_primed", "pro_chest_time_stamp", "timed_pro_chest_primed",
                  "claim_exclusive_boat_id", "claim_exclusive_boat", "chest_spawn_timestamp", "controls_index",
                  "draw_distance_index", "weekly_reward_count", "weekly_reward_time_stamp");
}

void exchange_after_contracts(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record) {
    exchange_keys(file, player, "reward_rating_claimed", "auto_soaks_remaining");
    exchange_place(file, player, record);
    exchange_keys(file, player, "light_settings_index", "seagulls", "vo_lines", "imperial", "screenshot_mode",
                  "metric_reset_timestamp", "gender_index");
    exchange_waypoints(file, record.ref_WAYPOINT);
    exchange_keys(file, player, "boats_recovered");
    bool boats_unlocked = false;  // Nothing depends on it any more.
    // Still exchanged because reading demands the tag: without it the keys below would not be
    // loaded.
    file("boats_unlocked", boats_unlocked);
    exchange_keys(file, player, "gyro_enabled", "sensitivity", "starting_angle", "drone_unlocked",
                  "hotspot_slow_time_stamp", "hotspot_normal_time_stamp", "hotspot_fast_time_stamp", "wave_mode",
                  "level_sport_fishing", "exp_sport_fishing", "cash_sport_fishing", "music_index",
                  "reward_play_tidepost");
}

}  // namespace

void legacy_save::LEGACY_load_user_data(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record) {
    // A known place to fall back on, should reading stop before the stored one. at(0) throws if
    // record has no marinas.
    player.current_marina = record.ref_MARINA.at(0).ID;
    player.current_boat_point_index = 0;
    file.attempt([&] {
        exchange_before_contracts(file, player);
        // A slot without its flag ends the whole reading, where any other failure costs only that contract.
        bool active = false;
        // Only the presence of the flags matters in this pass; each is read again with its
        // contract.
        for (size_t slot = 0; slot < contract_slots; ++slot) file(contract_prefix(slot) + "_active", active);
        record.ref_CONTRACT.assign(contract_slots, {});
        for (size_t slot = 0; slot < contract_slots; ++slot)
            LEGACY_read_contract_data(file, record.ref_CONTRACT[slot], contract_prefix(slot));
        exchange_after_contracts(file, player, record);
    });
}

// A contract that breaks off, say at its second order, is dropped with terms, and slot stays as it
// was.
void legacy_save::LEGACY_read_contract_data(OldestFile& file, DATA_contract& slot, Tag prefix) {
    DATA_contract terms;
    if (file.attempt([&] { exchange_contract(file, terms, prefix); }, "read_contract_data Error: " + prefix))
        slot = std::move(terms);
}

void legacy_save::LEGACY_save_user_data() {
    SaveManager& player = *SaveManager::instance;
    player.note_version_and_place();
    BRINEHOLD_PLAYER_DATA record;
    // exchange_place looks the current marina up in record, so this has to be filled before the
    // exchanges.
    record.SAVE();
    OldestFile file;
    exchange_before_contracts(file, player);
    // The letter comes from the position in the list, and reading demands three flags, A to C.
    for (size_t index = 0; const ContractPtr* slot : CareerManager::instance->contract_slots())
        LEGACY_write_contract_data(file, **slot, contract_prefix(index++));
    exchange_after_contracts(file, player, record);
    // The file is complete in memory by now; an exception further up leaves the stored one
    // untouched.
    data_folder().write(user_file, file.bytes());
}

void legacy_save::LEGACY_write_contract_data(OldestFile& file, const contract& slot, Tag prefix) {
    DATA_contract terms(slot);
    exchange_contract(file, terms, prefix);
}

}  // namespace brinehold
