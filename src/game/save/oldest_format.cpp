/*
 * Lays out the tagged files of the oldest generation: user data, unlocks and inventories, daily
 * metrics and logs. Each function names its tags once, and the OldestFile passed in decides
 * whether values go into the records or into the file. A missing required tag or an unknown id
 * throws StorageError, which ends the nearest enclosing attempt or lenient list item; parts
 * completed before it stay. Callers must supply records that already hold the marinas, flags and
 * population zones, because these are only matched against the file and not created from it.
 */
#include "game/save/oldest_format.h"

#include <fmt/format.h>

#include <span>

#include "game/core/data_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/user_data.h"

namespace brinehold {
namespace {

using Tag = const std::string&;

void require(bool known, const std::string& id) {
    if (!known) throw StorageError("The game has no " + id);
}

/// What the preference store now keeps under the same keys.
void exchange_keys(OldestFile& file, PlayerState& player, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        std::visit([&](auto field) { file(key, player.*field); }, user_data_field(key).value());
}

/// Calls `layout(item, letter)` for a list whose entries are named A, B, C and so on.
template <class T>
void lettered(std::vector<T>& items, size_t count, auto layout) {
    // Makes exactly count items: a shorter list is filled up with defaults, a longer one is cut.
    items.resize(count);
    for (size_t i = 0; i < count; ++i) layout(items[i], std::string(1, char('A' + i)));
}

// ---- usr.txt

void exchange_contract(OldestFile& file, DATA_contract& contract, Tag prefix) {
    const DataManager& catalogue = *DataManager::instance;
    file(prefix + "_marina_id", contract.ID_marina);
    require(catalogue.marina_dictionary.contains(contract.ID_marina), contract.ID_marina);
    file(prefix + "_reward_exp", contract.EXP);
    file(prefix + "_reward_cash", contract.CASH);
    file.list(prefix + "_order_count", contract.ref_ORDER, [&](DATA_contract_order& order, Tag k) {
        file(prefix + "_metadata_id_" + k, order.ID);
        require(catalogue.fish_dictionary.contains(order.ID), order.ID);
        file(prefix + "_total_quantity_" + k, order.QUANTITY);
        file(prefix + "_current_quantity_" + k, order.QUANTITY_CURRENT);
    });
}

void exchange_contracts(OldestFile& file, std::vector<DATA_contract>& stored) {
    constexpr size_t slots = 3;
    // The first pass throws if a flag is missing; working on a copy then leaves stored as it was.
    std::vector<DATA_contract> contracts = stored;
    lettered(contracts, slots,
             [&](DATA_contract& each, Tag letter) { file("contract_" + letter + "_active", each.ACTIVE); });
    lettered(contracts, slots, [&](DATA_contract& each, Tag letter) {
        const std::string prefix = "contract_" + letter;
        const auto terms = [&] { exchange_contract(file, each, prefix); };
        // An idle slot is not attempted, so it logs no complaint. It is reset like a failed one,
        // which keeps a half-read contract out of stored.
        if (!each.ACTIVE || !file.attempt(terms, "read_contract_data Error: " + prefix)) each = {};
    });
    stored = std::move(contracts);
}

// The berth is checked against the marina just read, so the marina goes first. If the berth fails,
// player has the new marina with its earlier berth index.
void exchange_place(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record) {
    std::string name = player.current_marina;
    file("current_marina", name);
    const DATA_marina* place = record.find_marina(name);
    require(place, name);
    player.current_marina = name;

    int berth = player.current_boat_point_index;
    file("current_boat_point_index", berth);
    require(size_t(berth) < place->BP_LOCK.size(), "such berth");
    player.current_boat_point_index = berth;
}

void exchange_waypoints(OldestFile& file, std::vector<DATA_waypoint>& waypoints) {
    constexpr size_t slots = 5;
    lettered(waypoints, slots, [&](DATA_waypoint& waypoint, Tag letter) {
        bool enabled = waypoint.is_enabled;
        file("waypoint_" + letter + "_enabled", enabled);
        if (enabled) file("waypoint_" + letter + "_position", waypoint.location);
        waypoint.is_enabled = enabled;
    });
}

// ---- core.txt

bool exchange_flag(OldestFile& file, Tag tag, std::vector<bool>::reference flag) {
    // A vector of bool yields proxies, which cannot bind to the reference that optional takes. If
    // the tag is missing, the old value is put back.
    bool value = flag;
    const bool found = file.optional(tag, value);
    flag = value;
    return found;
}

void exchange_locks(OldestFile& file, std::span<DATA_marina> places) {
    for (size_t i = 0; i < places.size(); ++i) {
        DATA_marina& place = places[i];
        file.optional(place.ID, place.LOCKED);
        for (size_t berth = 0; berth < place.BP_LOCK.size(); ++berth) {
            // The index counts within this span, so it starts at 0 again for the ports: berth 2 of
            // a first port P has the tag P_0_2.
            const std::string tag = fmt::format("{}_{}_{}", place.ID, i, berth);
            if (!exchange_flag(file, tag, place.BP_LOCK[berth]))
                log_warning("load_core_unlocks Error: index " + tag + " DNE.");
        }
    }
}

template <class Stored>
void exchange_values(OldestFile& file, Tag section, std::vector<DATA_metric>& entries, Tag value_suffix = "_value") {
    // The section metric uses metric_count, metric_0_id and metric_0_value; bait_inventory passes
    // _count as suffix and uses bait_inventory_0_count. An entry lacking its id or value is left
    // out.
    file.lenient_list(section + "_count", entries, [&](DATA_metric& entry, Tag k) {
        file(section + "_" + k + "_id", entry.ID);
        file.as<Stored>(section + "_" + k + value_suffix, entry.VALUE);
    });
}

/// The tackle under one item key.
struct TackleList {
    std::string key;
    std::vector<DATA_gear_fishing> items;
};

void exchange_tackle_list(OldestFile& file, TackleList& list, Tag prefix) {
    file.list(prefix + "_count", list.items, [&](DATA_gear_fishing& item, Tag m) {
        // Neither field has a tag per item: being listed means not empty, and the ID is the list's
        // key.
        item.EMPTY = false;
        item.ID = list.key;
        file(prefix + "_" + m + "_metadata_id", item.ID_METADATA);
        file(prefix + "_" + m + "_index", item.INDEX_TIER);
        file(prefix + "_" + m + "_health", item.HEALTH);
        // Checked once id and tier are both known. A failure ends this list, keeping the items
        // before it.
        const metadata_fishing_gear* record = FishingManager::instance->get_gear(item.ID_METADATA);
        require(record && record->has_tier(item.INDEX_TIER), item.ID_METADATA);
    });
}

void exchange_tackle(OldestFile& file, std::vector<DATA_gear_fishing>& items) {
    std::vector<TackleList> lists;
    // Groups neighbours with equal ID: a, a, b, a becomes lists of 2, 1 and 1. On reading,
    // lenient_list discards these groups before filling in its own.
    for (const DATA_gear_fishing& item : items) {
        if (lists.empty() || lists.back().key != item.ID) lists.push_back({item.ID, {}});
        lists.back().items.push_back(item);
    }
    file.lenient_list("gear_inventory_count", lists, [&](TackleList& list, Tag k) {
        const std::string prefix = "gear_inventory_" + k;
        file(prefix + "_id", list.key);
        // With its own attempt, a list that breaks off keeps the items read so far. Otherwise the
        // failure would reach lenient_list, which would leave out the whole list.
        file.attempt([&] { exchange_tackle_list(file, list, prefix); });
    });
    // Reached only if gear_inventory_count was found, so a file without it leaves items alone.
    items.clear();
    for (const TackleList& list : lists) items.insert(items.end(), list.items.begin(), list.items.end());
}

void exchange_aquarium(OldestFile& file, std::vector<aquarium_data>& records) {
    file.lenient_list("aquarium_count", records, [&](aquarium_data& fish, Tag k) {
        const std::string prefix = "aquarium_" + k;
        file(prefix + "_id", fish.fish_id);
        file(prefix + "_discovered", fish.discovered);
        file(prefix + "_trophy", fish.trophy);
        file(prefix + "_legend", fish.legend);
        file(prefix + "_weight", fish.weight);
        file(prefix + "_length", fish.length);
        file(prefix + "_reel_id", fish.reel_id);
        file(prefix + "_rod_id", fish.rod_id);
        file(prefix + "_lure_id", fish.lure_id);
        file(prefix + "_line_id", fish.line_id);
        file(prefix + "_date", fish.date);
    });
}

void exchange_loadouts(OldestFile& file, std::vector<DATA_profile_fishing>& loadouts) {
    lettered(loadouts, FishingManager::loadout_count, [&](DATA_profile_fishing& loadout, Tag letter) {
        bool unlocked = !loadout.LOCKED;
        file("loadout_" + letter + "_unlocked", unlocked);
        exchange_fishing_profile(file, loadout, "loadout_" + letter + "_");
        // The profile exchanges LOCKED under a tag of its own, so this comes after it and lets the
        // unlocked tag decide.
        loadout.LOCKED = !unlocked;
    });
}

void exchange_tackle_slot(OldestFile& file, DATA_gear_fishing& slot, Tag prefix) {
    const std::string no_item = "empty";
    std::string id = slot.EMPTY ? no_item : slot.ID_METADATA;
    file(prefix + "_id", id);
    // The word empty in place of an id ends the slot there. Otherwise both tier and health must be
    // found, or the slot counts as empty; the failure stays inside this attempt, so the next slots
    // are still read.
    slot.EMPTY = id == no_item || !file.attempt([&] {
        slot.ID_METADATA = id;
        file(prefix + "_tier_index", slot.INDEX_TIER);
        file(prefix + "_health", slot.HEALTH);
    });
}

// ---- metrics.txt

void exchange_prices(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, std::span<DATA_marina> listed, Tag section) {
    // Reading clears the list it is given, so it gets a copy and the marinas in record survive for
    // find_marina.
    std::vector<DATA_marina> places(listed.begin(), listed.end());
    file.list(section + "_count", places, [&](DATA_marina& place, Tag k) {
        const std::string prefix = section + "_" + k + "_";
        file(prefix + "id", place.ID);
        DATA_marina* known = record.find_marina(place.ID);
        // An unknown place ends the section; prices already added to earlier places stay.
        require(known, place.ID);
        file.lenient_list(prefix + "market_prices_count", place.PRICE, [&](DATA_metric& price, Tag j) {
            file(prefix + j + "_id", price.ID);
            file(prefix + j + "_value", price.VALUE);
        });
        // Of two prices for one species, loading keeps the later.
        if (file.reading()) known->PRICE.insert(known->PRICE.end(), place.PRICE.begin(), place.PRICE.end());
    });
}

}  // namespace

void exchange_user_data(OldestFile& file, PlayerState& player, BRINEHOLD_PLAYER_DATA& record) {
    const auto keys = [&](auto... names) { exchange_keys(file, player, {names...}); };
    // A single attempt spans the file, so the first missing required value ends it, and fields
    // further down keep what they had. Only the terms of a contract fail on their own.
    file.attempt([&] {
        keys("version_number", "username", "last_logged_in_timestamp", "time_counter_fish_stock",
             "time_counter_gold_bonus", "level", "exp", "cash", "gold", "quality_index", "time_of_day_index", "vibrate",
             "sound", "raining", "cloudy", "sale_count", "soak_count", "ad_count", "tip_index", "chest_basic_count",
             "chest_pro_count", "chest_elite_count", "basic_chest_time_stamp", "timed_basic_chest_primed",
             "pro_chest_time_stamp", "timed_pro_chest_primed", "claim_exclusive_boat_id", "claim_exclusive_boat",
             "chest_spawn_timestamp", "controls_index", "draw_distance_index", "weekly_reward_count",
             "weekly_reward_time_stamp");
        exchange_contracts(file, record.ref_CONTRACT);
        keys("reward_rating_claimed", "auto_soaks_remaining");
        exchange_place(file, player, record);
        keys("light_settings_index", "seagulls", "vo_lines", "imperial", "screenshot_mode", "metric_reset_timestamp",
             "gender_index");
        exchange_waypoints(file, record.ref_WAYPOINT);
        keys("boats_recovered");
        bool no_longer_used = false;
        file("boats_unlocked", no_longer_used);
        keys("gyro_enabled", "sensitivity", "starting_angle", "drone_unlocked", "hotspot_slow_time_stamp",
             "hotspot_normal_time_stamp", "hotspot_fast_time_stamp", "wave_mode", "level_sport_fishing",
             "exp_sport_fishing", "cash_sport_fishing", "music_index", "reward_play_tidepost");
    });
}

void exchange_core_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, size_t marina_count) {
    // Locks and flags use optional tags, so gaps there do not stop the sections below.
    exchange_locks(file, std::span(record.ref_MARINA).first(marina_count));
    exchange_locks(file, std::span(record.ref_MARINA).subspan(marina_count));
    for (size_t k = 0; k < record.ref_FLAG.size(); ++k) exchange_flag(file, std::to_string(k), record.ref_FLAG[k]);
    // Shared by three sections: a missing metric_count also skips achievements and discoveries.
    // Each section below has an attempt to itself.
    file.attempt([&] {
        exchange_values<float>(file, "metric", record.ref_METRIC);
        exchange_values<bool>(file, "achievement", record.ref_ACHIEVEMENT);
        exchange_values<bool>(file, "discovery", record.ref_DISCOVERY);
    });
    file.attempt([&] { exchange_tackle(file, record.ref_GEAR_FISHING); });
    file.attempt([&] { exchange_values<int>(file, "bait_inventory", record.ref_BAIT, "_count"); });
    file.attempt([&] { exchange_aquarium(file, record.ref_AQUARIUM); });
    file.attempt([&] { exchange_loadouts(file, record.ref_PROFILE_FISHING); });
}

void exchange_fishing_profile(OldestFile& file, DATA_profile_fishing& profile, const std::string& prefix) {
    const auto layout = [&] {
        file(prefix + "_locked", profile.LOCKED);
        file.optional(prefix + "_downrigger_enabled", profile.DOWNRIGGER);
        exchange_tackle_slot(file, profile.GEAR_reel, prefix + "reel");
        exchange_tackle_slot(file, profile.GEAR_rod, prefix + "rod");
        exchange_tackle_slot(file, profile.GEAR_lure, prefix + "lure");
        exchange_tackle_slot(file, profile.GEAR_line, prefix + "line");
        exchange_tackle_slot(file, profile.GEAR_flasher, prefix + "flasher");
    };
    file.attempt(layout, "read_fishing_profile_data Error: " + prefix);
}

void exchange_daily_metrics(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, size_t marina_count) {
    // Area 1, zone 2 has the tag 1_2. A zone without a tag is logged and keeps its COUNT.
    for (DATA_fish_population& zone : record.ref_POPULATION) {
        const std::string tag = fmt::format("{}_{}", zone.INDEX_area, zone.INDEX_zone);
        if (!file.optional(tag, zone.COUNT)) log_warning("load_daily_metrics Error: index " + tag + " DNE.");
    }
    const std::span places(record.ref_MARINA);
    file.attempt([&] { exchange_prices(file, record, places.first(marina_count), "marina"); });
    file.attempt([&] { exchange_prices(file, record, places.subspan(marina_count), "port"); });
}

void exchange_logs(OldestFile& file, std::vector<log_entry>& days) {
    file.attempt([&] {
        // Day 0 uses 0_date, 0_entry_count and 0_0_log for its first line. A missing line throws
        // through both lists, so that day and the later ones are lost while the earlier stay.
        file.list("log_count", days, [&](log_entry& day, Tag k) {
            file(k + "_date", day.date);
            file.list(k + "_entry_count", day.logs,
                      [&](std::string& line, Tag j) { file(k + "_" + j + "_log", line); });
        });
    });
}

}  // namespace brinehold
