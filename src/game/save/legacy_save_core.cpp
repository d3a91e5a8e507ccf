// The tags of "core.txt", "metrics.txt" and "logs.txt".
#include <fmt/format.h>

#include <span>

#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/legacy_save.h"
#include "game/save/save_files.h"

namespace brinehold {
namespace {

using namespace oldest;

// The record lists all marinas first and the ports after them, in one array. With 12 marinas and 3
// ports, this gives entries 0 to 11 and ports_of gives 12 to 14. The array must have at least as
// many entries as the game has marinas, or the span is invalid.
std::span<DATA_marina> marinas_of(BRINEHOLD_PLAYER_DATA& record) {
    return std::span(record.ref_MARINA).first(DataManager::instance->marina_list.size());
}

std::span<DATA_marina> ports_of(BRINEHOLD_PLAYER_DATA& record) {
    return std::span(record.ref_MARINA).subspan(DataManager::instance->marina_list.size());
}

// ---- core.txt

bool exchange_flag(OldestFile& file, Tag tag, std::vector<bool>::reference flag) {
    // An element of a vector<bool> is a proxy and cannot be bound to a bool&, so the value goes
    // through a local. If the tag is missing, the old value is written back unchanged.
    bool value = flag;
    const bool found = file.optional(tag, value);
    flag = value;
    return found;
}

void exchange_locks(OldestFile& file, std::span<DATA_marina> places) {
    // The index counts within the given span, so ports start from 0 again. Berth 1 of a place
    // "cove" at index 2 has the tag "cove_2_1", while the lock of the place itself is under "cove"
    // alone.
    for (size_t i = 0; i < places.size(); ++i) {
        DATA_marina& place = places[i];
        file.optional(place.ID, place.LOCKED);
        for (size_t berth = 0; berth < place.BP_LOCK.size(); ++berth) {
            const std::string tag = fmt::format("{}_{}_{}", place.ID, i, berth);
            if (!exchange_flag(file, tag, place.BP_LOCK[berth]))
                log_warning("load_core_unlocks Error: index " + tag + " DNE.");
        }
    }
}

// `Stored` is the type the number has in the file; in the record it is a float either way. For
// section "metric" the tags are "metric_count", then "metric_0_id" and "metric_0_value" for an
// entry 0. Bait passes "_count" as the suffix, which gives "bait_inventory_0_count".
template <class Stored>
void exchange_values(OldestFile& file, Tag section, std::vector<DATA_metric>& entries, Tag value_suffix = "_value") {
    file.lenient_list(section + "_count", entries, [&](DATA_metric& entry, Tag k) {
        file(section + "_" + k + "_id", entry.ID);
        file.as<Stored>(section + "_" + k + value_suffix, entry.VALUE);
    });
}

/// The tackle under one item key.
struct TackleList {
    // Must be set before the items are exchanged, since each of them takes its ID from here.
    std::string key;
    std::vector<DATA_gear_fishing> items;
};

void exchange_tackle_list(OldestFile& file, TackleList& list, Tag prefix) {
    file.list(prefix + "_count", list.items, [&](DATA_gear_fishing& item, Tag m) {
        // A new record starts as empty, so an item that is listed has to be marked as present.
        item.EMPTY = false;
        item.ID = list.key;
        file(prefix + "_" + m + "_metadata_id", item.ID_METADATA);
        file(prefix + "_" + m + "_index", item.INDEX_TIER);
        file(prefix + "_" + m + "_health", item.HEALTH);
        const metadata_fishing_gear* record = FishingManager::instance->get_gear(item.ID_METADATA);
        // Tackle that the catalogue lacks, or a tier that it does not have, counts as a failure
        // just like a missing tag.
        require(record && record->has_tier(item.INDEX_TIER), item.ID_METADATA);
    });
}

// The record holds one flat list, the file one list per item key. Only neighbours are grouped: the
// keys A, A, B, A become three lists, of two, one and one items.
void exchange_tackle(OldestFile& file, std::vector<DATA_gear_fishing>& items) {
    std::vector<TackleList> lists;
    for (const DATA_gear_fishing& item : items) {
        if (lists.empty() || lists.back().key != item.ID) lists.push_back({item.ID, {}});
        lists.back().items.push_back(item);
    }
    file.lenient_list("gear_inventory_count", lists, [&](TackleList& list, Tag k) {
        const std::string prefix = "gear_inventory_" + k;
        file(prefix + "_id", list.key);
        // Guarded for each key, so that a bad item costs only the rest of its own list and the
        // following keys are still read.
        file.attempt([&] { exchange_tackle_list(file, list, prefix); });
    });
    // Reached only if no error escaped the list above; otherwise the record keeps the items it
    // had.
    items.clear();
    for (const TackleList& list : lists) items.insert(items.end(), list.items.begin(), list.items.end());
}

void exchange_aquarium(OldestFile& file, std::vector<aquarium_data>& records) {
    file.lenient_list("aquarium_count", records, [&](aquarium_data& fish, Tag k) {
        const std::string prefix = "aquarium_" + k;
        // None of these tags is optional, so a fish that lacks one fails as an entry.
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

/// All but the loadouts.
void exchange_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
    // Locks and flags are optional tag by tag, so gaps there do not stop what follows.
    exchange_locks(file, marinas_of(record));
    exchange_locks(file, ports_of(record));
    // A flag's tag is nothing but its index, such as "0".
    for (size_t k = 0; k < record.ref_FLAG.size(); ++k) exchange_flag(file, std::to_string(k), record.ref_FLAG[k]);
    // These three share one attempt: an error that escapes the metrics also skips achievements and
    // discoveries. Tackle, bait and aquarium below each have their own.
    file.attempt([&] {
        exchange_values<float>(file, "metric", record.ref_METRIC);
        exchange_values<bool>(file, "achievement", record.ref_ACHIEVEMENT);
        exchange_values<bool>(file, "discovery", record.ref_DISCOVERY);
    });
    file.attempt([&] { exchange_tackle(file, record.ref_GEAR_FISHING); });
    file.attempt([&] { exchange_values<int>(file, "bait_inventory", record.ref_BAIT, "_count"); });
    file.attempt([&] { exchange_aquarium(file, record.ref_AQUARIUM); });
}

std::string loadout_prefix(int index) { return "loadout_" + letter(size_t(index)) + "_"; }

// An empty slot is stored as the id "empty" with no further tags.
void exchange_tackle_slot(OldestFile& file, DATA_gear_fishing& slot, Tag prefix) {
    const std::string no_item = "empty";
    std::string id = slot.EMPTY ? no_item : slot.ID_METADATA;
    file(prefix + "_id", id);
    // For the id "empty" the || stops at once, and tier and health are not asked for. For any
    // other id both must be there, or the slot becomes empty although its ID_METADATA is already
    // set.
    slot.EMPTY = id == no_item || !file.attempt([&] {
        slot.ID_METADATA = id;
        file(prefix + "_tier_index", slot.INDEX_TIER);
        file(prefix + "_health", slot.HEALTH);
    });
}

void exchange_profile(OldestFile& file, DATA_profile_fishing& profile, Tag prefix) {
    // Required and first, so a profile without it is left entirely as it was.
    file(prefix + "_locked", profile.LOCKED);
    file.optional(prefix + "_downrigger_enabled", profile.DOWNRIGGER);
    // The slot's name is joined on without a separator. Loadout prefixes already end in an
    // underscore; a boat's spots use a bare number, which gives "0reel".
    exchange_tackle_slot(file, profile.GEAR_reel, prefix + "reel");
    exchange_tackle_slot(file, profile.GEAR_rod, prefix + "rod");
    exchange_tackle_slot(file, profile.GEAR_lure, prefix + "lure");
    exchange_tackle_slot(file, profile.GEAR_line, prefix + "line");
    exchange_tackle_slot(file, profile.GEAR_flasher, prefix + "flasher");
}

// ---- metrics.txt

void exchange_prices(OldestFile& file, BRINEHOLD_PLAYER_DATA& record, std::span<DATA_marina> listed, Tag section) {
    // Works on a copy, because the file may list other places, or in another order, than the
    // record. What is read goes back by ID. When writing, nothing is put back, since the copied
    // prices would then be in the record twice.
    std::vector<DATA_marina> places(listed.begin(), listed.end());
    file.list(section + "_count", places, [&](DATA_marina& place, Tag k) {
        const std::string prefix = section + "_" + k + "_";
        file(prefix + "id", place.ID);
        // A place that the record lacks is a failure, which ends this section; the other one is
        // still read.
        DATA_marina* known = record.find_marina(place.ID);
        require(known, place.ID);
        file.lenient_list(prefix + "market_prices_count", place.PRICE, [&](DATA_metric& price, Tag j) {
            file(prefix + j + "_id", price.ID);
            file(prefix + j + "_value", price.VALUE);
        });
        // Of two prices for one species, loading keeps the later.
        if (file.reading()) known->PRICE.insert(known->PRICE.end(), place.PRICE.begin(), place.PRICE.end());
    });
}

void exchange_stock_and_prices(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
    for (DATA_fish_population& zone : record.ref_POPULATION) {
        // Area 2, zone 5 has the tag "2_5". A zone missing from the file keeps its count and is
        // only logged.
        const std::string tag = fmt::format("{}_{}", zone.INDEX_area, zone.INDEX_zone);
        if (!file.optional(tag, zone.COUNT)) log_warning("load_daily_metrics Error: index " + tag + " DNE.");
    }
    file.attempt([&] { exchange_prices(file, record, marinas_of(record), "marina"); });
    file.attempt([&] { exchange_prices(file, record, ports_of(record), "port"); });
}

// ---- logs.txt

void exchange_days(OldestFile& file, std::vector<log_entry>& days) {
    file.list("log_count", days, [&](log_entry& day, Tag k) {
        file(k + "_date", day.date);
        file.list(k + "_entry_count", day.logs, [&](std::string& line, Tag j) { file(k + "_" + j + "_log", line); });
    });
}

}  // namespace

void legacy_save::LEGACY_load_core_unlocks(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
    exchange_unlocks(file, record);
    // Makes sure that there is a record for each of the game's loadouts, since the loop below adds
    // none.
    record.ref_PROFILE_FISHING.resize(FishingManager::loadout_count);
    file.attempt([&] {
        for (int index = 0; DATA_profile_fishing & loadout : record.ref_PROFILE_FISHING) {
            const std::string prefix = loadout_prefix(index++);
            bool unlocked = false;
            // Required: the first loadout without this tag ends the loop, and it and the later
            // ones stay as they were.
            file(prefix + "unlocked", unlocked);
            LEGACY_read_fishing_profile_data(file, loadout, prefix);
            // Has to follow the call above, which reads the profile's own lock tag into the same
            // field. This tag has the last word, even if the profile's reading broke off.
            loadout.LOCKED = !unlocked;
        }
    });
}

void legacy_save::LEGACY_read_fishing_profile_data(OldestFile& file, DATA_profile_fishing& profile, Tag prefix) {
    file.attempt([&] { exchange_profile(file, profile, prefix); }, "read_fishing_profile_data Error: " + prefix);
}

void legacy_save::LEGACY_save_core_unlocks() {
    BRINEHOLD_PLAYER_DATA record;
    record.SAVE();
    OldestFile file;
    exchange_unlocks(file, record);
    FishingManager& fishing = *FishingManager::instance;
    // The loadouts are taken from the running game and not from the snapshot, with the tags that
    // LEGACY_load_core_unlocks asks for.
    for (int index = 0; index < FishingManager::loadout_count; ++index) {
        file(loadout_prefix(index) + "unlocked", fishing.loadout_unlocked(index));
        LEGACY_write_fishing_profile_data(file, *fishing.loadout(index), loadout_prefix(index));
    }
    data_folder().write(unlocks_file, file.bytes());
}

void legacy_save::LEGACY_write_fishing_profile_data(OldestFile& file, const fishing_profile& profile, Tag prefix) {
    // exchange_profile may change what it is given, so it gets a record made from the const
    // profile.
    DATA_profile_fishing record(profile);
    exchange_profile(file, record, prefix);
}

void legacy_save::LEGACY_load_daily_metrics(OldestFile& file, BRINEHOLD_PLAYER_DATA& record) {
    // The stock goes by the game's own zones, of which a stored record may have others.
    BRINEHOLD_PLAYER_DATA live;
    live.SAVE();
    // Replaced before the file is read, so zones that the file lacks end up with the running
    // game's stock and not with that of the stored record.
    record.ref_POPULATION = std::move(live.ref_POPULATION);
    exchange_stock_and_prices(file, record);
}

void legacy_save::LEGACY_save_daily_metrics() {
    BRINEHOLD_PLAYER_DATA record;
    record.SAVE();
    OldestFile file;
    exchange_stock_and_prices(file, record);
    data_folder().write(metrics_file, file.bytes());
}

std::vector<log_entry> legacy_save::LEGACY_load_logs(OldestFile& file) {
    std::vector<log_entry> days;
    // The failure ends here, and the caller gets the days that are in the list by then, possibly
    // none.
    file.attempt([&] { exchange_days(file, days); });
    return days;
}

void legacy_save::LEGACY_save_logs() {
    OldestFile file;
    // The journal is passed directly, without a snapshot, to a file that starts empty and is only
    // written.
    exchange_days(file, CareerManager::instance->journal_list);
    data_folder().write(logs_file, file.bytes());
}

}  // namespace brinehold
