/*
 * Reads the untagged streams of the middle save format into today's records, and reads and writes
 * the four blocks that SaveManager offers singly: contract, fishing profile, gear slots and pin.
 * No value carries a name, so the order and types of the calls are the format, and one value more
 * or less shifts all that follows. Each of the four blocks has one layout function, which
 * read_block runs with a Reader and write_block with a Writer, so both directions share one order.
 * The functions for a whole core or boat file only read, and StorageError passes through them, so
 * damage yields no record.
 */
#include "game/save/middle_format.h"

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

// The stream does not state these counts, so a change here would put reading of existing files out
// of step.
constexpr int contract_slots = 3, waypoint_slots = 5, loadouts = 4;
constexpr const char* contract_complaint = "read_contract_data error";

// A block is laid out once, for a Reader to fill or a Writer to store.

struct Reader {
    StreamReader& stream;

    template <class... T>
    void operator()(T&... values) {
        (take(values), ...);
    }
    /// A number that the stream holds as another type.
    template <class Stored>
    void as(float& value) {
        value = float(stream.read<Stored>());
    }
    /// Appends an item at a time, because the count may be anything.
    template <class T>
    void list(std::vector<T>& items, auto layout) {
        repeat([&](int) { layout(items.emplace_back()); });
    }
    void repeat(auto read_entry) {
        for (int count = stream.read<int>(), i = 0; i < count; ++i) read_entry(i);
    }

private:
    template <class T>
    void take(T& value) {
        // The field's type is the type asked of the stream, so changing a field from int to float
        // in a record also changes what old files must hold.
        value = stream.read<T>();
    }
    // Dates are in the device's own form, and one that can no longer be read is not worth a boat.
    void take(DateTime& value) { value = DateTime::parse(stream.read<std::string>()).value_or(DateTime()); }
};

struct Writer {
    StreamWriter& stream;

    template <class... T>
    void operator()(const T&... values) {
        (put(values), ...);
    }
    template <class Stored>
    void as(float value) {
        // Converts before storing: with int 2.7 becomes 2, with bool any value but 0 becomes true.
        stream.write(Stored(value));
    }
    template <class T>
    void list(std::vector<T>& items, auto layout) {
        stream.write(int(items.size()));
        for (T& item : items) layout(item);
    }

private:
    void put(const TypedValue& value) { stream.write(value); }
    void put(DateTime value) { stream.write(value.text()); }
};

// VALUE is a float in memory whatever the stream holds, so each caller names the stored type,
// which has to match the files: int for the fish of a pin, bool for achievements.
template <class Stored>
void values_by_id(auto& io, std::vector<DATA_metric>& entries) {
    io.list(entries, [&](DATA_metric& entry) {
        io(entry.ID);
        io.template as<Stored>(entry.VALUE);
    });
}

void contract_block(auto& io, DATA_contract& contract) {
    io(contract.ACTIVE);
    // An inactive contract is a single bool. On reading, the flag has just been filled, so the
    // branch follows the stream.
    if (!contract.ACTIVE) return;
    io(contract.ID_marina, contract.EXP, contract.CASH);
    io.list(contract.ref_ORDER, [&](auto& order) { io(order.ID, order.QUANTITY, order.QUANTITY_CURRENT); });
}

void profile_block(auto& io, DATA_profile_fishing& profile) {
    io(profile.LOCKED, profile.DOWNRIGGER);
    // The order of this list is the order in the file. An empty slot takes one bool, a filled one
    // four values.
    for (DATA_gear_fishing* slot :
         {&profile.GEAR_reel, &profile.GEAR_rod, &profile.GEAR_lure, &profile.GEAR_line, &profile.GEAR_flasher}) {
        io(slot->EMPTY);
        if (!slot->EMPTY) io(slot->ID_METADATA, slot->INDEX_TIER, slot->HEALTH);
    }
}

void slots_block(auto& io, std::vector<DATA_gear>& slots) {
    io.list(slots, [&](DATA_gear& slot) { io(slot.UNLOCKED, slot.EQUIPPED); });
}

void pin_block(auto& io, DATA_pin& pin) {
    io(pin.GEAR_DATA.ID, pin.GEAR_DATA.HEALTH, pin.GEAR_DATA.INDEX, pin.POSITION, pin.DROPTIME, pin.MAX_PAYOUT,
       pin.MAX_INTERVAL_PAYOUT, pin.SUPER_SOAKED, pin.HAS_CHILD);
    if (pin.HAS_CHILD) io(pin.POSITION_CHILD);
    values_by_id<int>(io, pin.FISH);
}

template <class Block>
Block read_block(StreamReader& stream, void (*layout)(Reader&, Block&), const char* complaint = nullptr) {
    Block block;
    Reader reader{stream};
    try {
        layout(reader, block);
    } catch (const StorageError&) {
        if (complaint) log_warning(complaint);
        // Passed on after logging: the stream has stopped somewhere inside the block, so nothing
        // behind it could be read in step.
        throw;
    }
    return block;
}

template <class Block>
void write_block(StreamWriter& stream, void (*layout)(Writer&, Block&), Block& block) {
    Writer writer{stream};
    layout(writer, block);
}

/// The version on record is that of the last start, which may have been a newer game that was stopped before it got to
/// this file. So a file that ends here is one from before there were levels.
bool levels_follow(const StreamReader& stream, bool with_levels) { return with_levels && !stream.at_end(); }

void read_contracts_and_waypoints(Reader& read, BRINEHOLD_PLAYER_DATA& record) {
    for (int slot = 0; slot < contract_slots; ++slot) {
        DATA_contract& contract = record.ref_CONTRACT.emplace_back();
        // This bool stands before the block and is separate from ACTIVE inside it. When false, no
        // block follows and the slot stays a default contract.
        if (read.stream.read<bool>()) contract = SaveManager::read_contract_data(read.stream);
        // The block was read to its end, so the stream is still in step and an unknown marina
        // costs only this slot.
        if (contract.ACTIVE && !record.find_marina(contract.ID_marina)) {
            log_warning(contract_complaint);
            contract = {};
        }
    }
    record.ref_WAYPOINT.resize(waypoint_slots);
    for (DATA_waypoint& waypoint : record.ref_WAYPOINT) {
        read(waypoint.is_enabled);
        if (waypoint.is_enabled) read(waypoint.location);
    }
}

void read_prices(Reader& read, BRINEHOLD_PLAYER_DATA& record) {
    read.repeat([&](int) {
        // Takes the prices of a place that the game lacks, since they have to be read past to
        // reach the next entry.
        DATA_marina unknown;
        DATA_marina* place = record.find_marina(read.stream.read<std::string>());
        values_by_id<float>(read, (place ? *place : unknown).PRICE);
    });
}

std::vector<bool> read_flags(Reader& read) {
    // A vector of bool has no bool references to hand to a layout in Reader::list, so the flags
    // are read by value.
    std::vector<bool> flags;
    read.repeat([&](int) { flags.push_back(read.stream.read<bool>()); });
    return flags;
}

// Entries are matched by position, not by id. Those beyond the known places are read into a
// scratch marina to keep step.
void read_locks(Reader& read, std::span<DATA_marina> places) {
    read.repeat([&](int index) {
        DATA_marina unknown;
        DATA_marina& place = index < std::ssize(places) ? places[size_t(index)] : unknown;
        read(place.LOCKED);
        const std::vector<bool> locks = read_flags(read);
        // Copies the smaller number: three stored flags for five berths leave the last two as
        // places had them.
        std::copy_n(locks.begin(), std::min(locks.size(), place.BP_LOCK.size()), place.BP_LOCK.begin());
    });
}

void read_tackle(Reader& read, BRINEHOLD_PLAYER_DATA& record) {
    read.repeat([&](int) {
        const auto key = read.stream.read<std::string>();
        read.list(record.ref_GEAR_FISHING, [&](DATA_gear_fishing& item) {
            item.EMPTY = false;
            item.ID = key;
            read(item.ID_METADATA, item.INDEX_TIER, item.HEALTH);
        });
    });
    values_by_id<int>(read, record.ref_BAIT);
    read.list(record.ref_AQUARIUM, [&](aquarium_data& fish) {
        read(fish.fish_id, fish.discovered, fish.trophy, fish.legend, fish.weight, fish.length, fish.reel_id,
             fish.rod_id, fish.lure_id, fish.line_id, fish.date);
    });
    for (int i = 0; i < loadouts; ++i) {
        const bool unlocked = read.stream.read<bool>();
        // The flag ahead of each profile has the last word: it replaces the LOCKED read inside the
        // block, with the opposite sense.
        record.ref_PROFILE_FISHING.emplace_back(SaveManager::read_fishing_profile_data(read.stream)).LOCKED = !unlocked;
    }
}

void read_condition(Reader& read, DATA_boat& boat) {
    read(boat.ID, boat.CURRENT_FUEL_CAPACITY, boat.CURRENT_HULL_HEALTH, boat.CURRENT_FISH_VALUE);
    read(boat.CURRENT_FISH_QUOTA, boat.CURRENT_SHELLFISH_QUOTA, boat.CURRENT_CRUSTACEAN_QUOTA);
    read(boat.BOAT_NAME, boat.BOAT_NAME_COLOR, boat.BOAT_NAME_FONT_INDEX, boat.MATERIAL_FLAG_NAME);
    read(boat.DEPLOYED, boat.OUT_OF_FUEL, boat.TOTALED, boat.FLAG_REPAIR_BONUS, boat.STORED);
    read(boat.TOTAL_LEVEL, boat.CREW_LEVEL, boat.HULL_LEVEL, boat.QUOTA_FISH_LEVEL, boat.QUOTA_CRUSTACEAN_LEVEL,
         boat.QUOTA_SHELLFISH_LEVEL, boat.FUEL_STORAGE_LEVEL, boat.FISH_STORAGE_LEVEL, boat.GEAR_STORAGE_LEVEL);
    read(boat.BREAKDOWN_DISTANCE, boat.PARENT_SALE_INDEX, boat.NAME_CHANGE_ENABLED, boat.COLOR_CHANGE_ENABLED);
    // A stored boat has no location in the stream; otherwise DEPLOYED, read above, tells which of
    // two forms follows.
    if (boat.STORED) return;
    if (boat.DEPLOYED)
        read(boat.LOCATION_POSITION);
    else
        read(boat.LOCATION_ID, boat.LOCATION_INDEX);
}

void read_paint(Reader& read, DATA_material_group& paint) {
    read(paint.INDEX, paint.COLOR, paint.SCALE);
    read(paint.DECAL_INDEX_A, paint.DECAL_COLOR_A, paint.DECAL_SCALE_A, paint.DECAL_OFFSET_A);
    read(paint.DECAL_INDEX_B, paint.DECAL_COLOR_B, paint.DECAL_SCALE_B, paint.DECAL_OFFSET_B);
    read(paint.MATERIALS_UNLOCKED, paint.DECAL_LAYER_A_UNLOCKED, paint.DECAL_LAYER_B_UNLOCKED);
}

}  // namespace

MiddleCore read_middle_core(Bytes file, std::vector<DATA_marina> places, size_t marina_count, bool with_levels) {
    StreamReader stream(std::move(file));
    Reader read{stream};
    MiddleCore core;
    BRINEHOLD_PLAYER_DATA& record = core.record;
    // Must come first: contracts, prices and locks below are all matched against these marinas.
    record.ref_MARINA = std::move(places);

    read_contracts_and_waypoints(read, record);
    // Area and zone are not stored but counted. An outer count of 2 with inner counts 2 and 1
    // gives (0,0), (0,1) and (1,0).
    read.repeat([&](int area) {
        read.repeat([&](int zone) { record.ref_POPULATION.push_back({area, zone, stream.read<int>()}); });
    });
    read_prices(read, record);  // Of the marinas,
    read_prices(read, record);  // and of the ports.
    // One list holds both kinds, split at marina_count, which must not exceed its size. Each half
    // has its own count in the stream.
    read_locks(read, std::span(record.ref_MARINA).first(marina_count));
    read_locks(read, std::span(record.ref_MARINA).subspan(marina_count));
    record.ref_FLAG = read_flags(read);
    values_by_id<float>(read, record.ref_METRIC);
    values_by_id<bool>(read, record.ref_ACHIEVEMENT);
    values_by_id<bool>(read, record.ref_DISCOVERY);
    read_tackle(read, record);
    if (levels_follow(stream, with_levels))
        read.list(core.fish_levels, [&](fish_level_data& fish) { read(fish.fish_id, fish.level, fish.exp); });
    return core;
}

DATA_boat read_middle_boat(Bytes file, bool with_levels) {
    StreamReader stream(std::move(file));
    Reader read{stream};
    DATA_boat boat;
    read_condition(read, boat);
    for (auto* slots : {&boat.GEAR_TRAP, &boat.GEAR_RIGS, &boat.GEAR_ENGINE, &boat.GEAR_EXTRA})
        *slots = SaveManager::read_gear_data(stream);
    read.list(boat.MATERIAL, [&](DATA_material_group& paint) { read_paint(read, paint); });
    values_by_id<int>(read, boat.FISH);
    read.list(boat.PIN, [&](DATA_pin& pin) { pin = SaveManager::read_pin_data(stream); });
    read.list(boat.PROFILE, [&](DATA_profile_fishing& spot) { spot = SaveManager::read_fishing_profile_data(stream); });
    read.list(boat.GEAR, [&](DATA_gear& gear) { read(gear.ID, gear.HEALTH, gear.INDEX); });
    if (levels_follow(stream, with_levels)) {
        // Boats no longer have a level and experience of their own.
        stream.read<int>();
        stream.read<float>();
    }
    return boat;
}

DATA_contract SaveManager::read_contract_data(StreamReader& stream) {
    return read_block<DATA_contract>(stream, contract_block, contract_complaint);
}

DATA_profile_fishing SaveManager::read_fishing_profile_data(StreamReader& stream) {
    return read_block<DATA_profile_fishing>(stream, profile_block);
}

std::vector<DATA_gear> SaveManager::read_gear_data(StreamReader& stream) {
    return read_block<std::vector<DATA_gear>>(stream, slots_block, "read_gear_data error");
}

DATA_pin SaveManager::read_pin_data(StreamReader& stream) { return read_block<DATA_pin>(stream, pin_block); }

void SaveManager::write_contract_data(StreamWriter& stream, DATA_contract contract) {
    write_block(stream, contract_block, contract);
}

void SaveManager::write_fishing_profile_data(StreamWriter& stream, DATA_profile_fishing profile) {
    // Clears the flasher on the by-value copy: the caller keeps it, and the stream gets a default
    // slot.
    profile.GEAR_flasher = {};
    write_block(stream, profile_block, profile);
}

void SaveManager::write_gear_data(StreamWriter& stream, std::vector<DATA_gear> slots) {
    write_block(stream, slots_block, slots);
}

void SaveManager::write_pin_data(StreamWriter& stream, DATA_pin pin) { write_block(stream, pin_block, pin); }

}  // namespace brinehold
