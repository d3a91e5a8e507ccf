/*
 * Maps a boat and a list of pins onto the tags of the oldest files. One set of functions serves
 * both reading and writing: a call names a tag and the field that goes with it, and `file` moves
 * the value in whichever direction it is working. The sections of a boat run in a fixed order,
 * because the last one branches on flags that earlier ones fill. A section wrapped in `attempt`
 * can fail without stopping the boat, while a required tag that fails outside one ends the whole
 * exchange.
 */
#include "game/core/data_manager.h"
#include "game/save/oldest_format.h"

namespace brinehold {
namespace {

using Tag = const std::string&;

// No `attempt` surrounds these tags, so only the repair bonus may be absent. `DEPLOYED` has to be
// filled here, since `exchange_location` chooses by it later.
void exchange_condition(OldestFile& file, DATA_boat& boat) {
    file("id", boat.ID);
    file("current_fuel_capacity", boat.CURRENT_FUEL_CAPACITY);
    file("current_hull_health", boat.CURRENT_HULL_HEALTH);
    file("current_fish_value", boat.CURRENT_FISH_VALUE);
    file("current_fish_quota", boat.CURRENT_FISH_QUOTA);
    file("current_shellfish_quota", boat.CURRENT_SHELLFISH_QUOTA);
    file("current_crustacean_quota", boat.CURRENT_CRUSTACEAN_QUOTA);
    file("deployed", boat.DEPLOYED);
    file("out_of_fuel", boat.OUT_OF_FUEL);
    file("totaled", boat.TOTALED);
    file.optional("flag_repair_bonus", boat.FLAG_REPAIR_BONUS);
}

void exchange_name_and_flag(OldestFile& file, DATA_boat& boat) {
    file("name", boat.BOAT_NAME);
    file("name_color", boat.BOAT_NAME_COLOR);
    file("name_font_index", boat.BOAT_NAME_FONT_INDEX);
    file("material_flag_name", boat.MATERIAL_FLAG_NAME);
}

// The file holds neither the number of groups nor their IDs, so both must be set beforehand: the
// ID "hull" gives the tag "hull_color". Failures are not caught here. `exchange_boat` tolerates
// one, and the groups after it keep the paint they had; `exchange_looks` passes it on.
void exchange_paint(OldestFile& file, std::vector<DATA_material_group>& groups) {
    for (DATA_material_group& paint : groups) {
        file(paint.ID + "_material_index", paint.INDEX);
        file(paint.ID + "_color", paint.COLOR);
        file(paint.ID + "_scale", paint.SCALE);
        file(paint.ID + "_decal_index_A", paint.DECAL_INDEX_A);
        file(paint.ID + "_decal_color_A", paint.DECAL_COLOR_A);
        file(paint.ID + "_decal_scale_A", paint.DECAL_SCALE_A);
        file(paint.ID + "_decal_offset_A", paint.DECAL_OFFSET_A);
        file(paint.ID + "_decal_index_B", paint.DECAL_INDEX_B);
        file(paint.ID + "_decal_color_B", paint.DECAL_COLOR_B);
        file(paint.ID + "_decal_scale_B", paint.DECAL_SCALE_B);
        file(paint.ID + "_decal_offset_B", paint.DECAL_OFFSET_B);
        file(paint.ID + "_materials_unlocked", paint.MATERIALS_UNLOCKED);
        file(paint.ID + "_decal_layer_A_unlocked", paint.DECAL_LAYER_A_UNLOCKED);
        file(paint.ID + "_decal_layer_B_unlocked", paint.DECAL_LAYER_B_UNLOCKED);
    }
}

// The slot count is the record's, not the file's. With the prefix "traps", slot 0 uses
// "traps_unlocked0" and "traps_equipped0". If slot 2 fails, slots 0 and 1 keep what was read and
// the later ones stay as they were.
void exchange_slots(OldestFile& file, std::vector<DATA_gear>& slots, Tag prefix) {
    const auto layout = [&] {
        for (size_t k = 0; k < slots.size(); ++k) {
            file(prefix + "_unlocked" + std::to_string(k), slots[k].UNLOCKED);
            file(prefix + "_equipped" + std::to_string(k), slots[k].EQUIPPED);
        }
    };
    file.attempt(layout, "read_gear_data Error: " + prefix);
}

void exchange_hold(OldestFile& file, std::vector<DATA_metric>& hold) {
    file.list("fish_count", hold, [&](DATA_metric& stack, Tag k) {
        file("fish_id_" + k, stack.ID);
        // This tag is built from the stack's ID, so the ID must be exchanged first: "cod" leads to
        // "cod_quantity".
        file.as<int>(stack.ID + "_quantity", stack.VALUE);
    });
}

void exchange_spots(OldestFile& file, std::vector<DATA_profile_fishing>& spots) {
    if (spots.empty()) return;
    const std::string task = file.reading() ? "Loading fishing data" : "Saving fishing data";
    log_info(task);
    for (size_t k = 0; k < spots.size(); ++k) {
        DATA_profile_fishing& spot = spots[k];
        // Whatever tackle the model leaves the yard with is not this boat's.
        if (file.reading()) spot.GEAR_reel = spot.GEAR_rod = spot.GEAR_lure = spot.GEAR_line = spot.GEAR_flasher = {};
        // Spots are told apart only by their position, so their order in the record must match the
        // one that the file was written with.
        exchange_fishing_profile(file, spot, std::to_string(k));
    }
    log_info(task + " DONE");
}

void exchange_stowed_gear(OldestFile& file, std::vector<DATA_gear>& stowed) {
    file.list("gear_inventory_count", stowed, [&](DATA_gear& gear, Tag k) {
        file("gear_inventory_id_" + k, gear.ID);
        file("gear_inventory_health_" + k, gear.HEALTH);
        file.optional("gear_tier_index_" + k, gear.INDEX);
    });
}

// `stored` goes first, so it is already set if a later tag cuts this section short, and
// `exchange_location` can still rely on it.
void exchange_upgrades(OldestFile& file, DATA_boat& boat) {
    file("stored", boat.STORED);
    file("total_level", boat.TOTAL_LEVEL);
    file("crew_level", boat.CREW_LEVEL);
    file("hull_level", boat.HULL_LEVEL);
    file("quota_fish_level", boat.QUOTA_FISH_LEVEL);
    file("quota_crustacean_level", boat.QUOTA_CRUSTACEAN_LEVEL);
    file("quota_shellfish_level", boat.QUOTA_SHELLFISH_LEVEL);
    file("fuel_storage_level", boat.FUEL_STORAGE_LEVEL);
    file("fish_storage_level", boat.FISH_STORAGE_LEVEL);
    file("gear_storage_level", boat.GEAR_STORAGE_LEVEL);
    file("breakdown_distance", boat.BREAKDOWN_DISTANCE);
    file("parent_sale_index", boat.PARENT_SALE_INDEX);
    file("name_change_enabled", boat.NAME_CHANGE_ENABLED);
    file("color_change_enabled", boat.COLOR_CHANGE_ENABLED);
}

// A stored boat has no place in the file, a deployed one has a position, and any other has a
// marina and a berth index. Both flags must therefore be settled before this runs.
void exchange_location(OldestFile& file, DATA_boat& boat) {
    if (boat.STORED) return;
    if (boat.DEPLOYED) return file("location", boat.LOCATION_POSITION);
    const auto berth = [&] {
        file("marina_name", boat.LOCATION_ID);
        file("boat_point_index", boat.LOCATION_INDEX);
    };
    // A berth that cannot be read turns the boat into a deployed one, at whatever position the
    // record already held. On success the flag stays false, as it was on reaching this line.
    boat.DEPLOYED = !file.attempt(berth, "load_boats() Error: marina load failed");
}

// The gear's ID decides whether the rest follows: a pin with unknown gear gets no more than its
// first six values.
void exchange_pin(OldestFile& file, DATA_pin& pin, Tag prefix) {
    file(prefix + "gear_id", pin.GEAR_DATA.ID);
    file(prefix + "tier_index", pin.GEAR_DATA.INDEX);
    file(prefix + "drop_time", pin.DROPTIME);
    file(prefix + "max_payout", pin.MAX_PAYOUT);
    file(prefix + "max_interval_payout", pin.MAX_INTERVAL_PAYOUT);
    file(prefix + "super_soaked", pin.SUPER_SOAKED);
    // Loading the record will make no pin of it.
    if (!DataManager::instance->gear_dictionary.contains(pin.GEAR_DATA.ID)) return;

    file(prefix + "hasChild", pin.HAS_CHILD);
    file(prefix + "location", pin.POSITION);
    if (!file.optional(prefix + "gear_health", pin.GEAR_DATA.HEALTH)) pin.GEAR_DATA.HEALTH = 1;
    // Relies on `HAS_CHILD` from a few lines above, so that tag has to stay ahead of this one.
    if (pin.HAS_CHILD) file(prefix + "child_position", pin.POSITION_CHILD);
    file.list(prefix + "fish_count", pin.FISH, [&](DATA_metric& stack, Tag j) {
        file(prefix + j + "_fish_id", stack.ID);
        // Unlike in the hold, the stack's number and not its ID makes the tag, as in
        // "pin_2_1_quantity".
        file.as<int>(prefix + j + "_quantity", stack.VALUE);
    });
}

}  // namespace

void exchange_boat(OldestFile& file, DATA_boat& boat) {
    exchange_condition(file, boat);
    exchange_name_and_flag(file, boat);
    exchange_slots(file, boat.GEAR_TRAP, "traps");
    exchange_slots(file, boat.GEAR_RIGS, "rigs");
    exchange_slots(file, boat.GEAR_ENGINE, "engine");
    exchange_slots(file, boat.GEAR_EXTRA, "extras");
    file.attempt([&] { exchange_paint(file, boat.MATERIAL); }, "load_boats() Error: boat.material_groups");
    exchange_hold(file, boat.FISH);
    exchange_spots(file, boat.PROFILE);
    file.attempt([&] { exchange_stowed_gear(file, boat.GEAR); });
    // Kept apart from the stowed gear, so that a failure there still lets the levels be tried.
    file.attempt([&] { exchange_upgrades(file, boat); });
    exchange_location(file, boat);
}

void exchange_looks(OldestFile& file, DATA_boat& boat) {
    exchange_name_and_flag(file, boat);
    exchange_paint(file, boat.MATERIAL);
}

void exchange_pins(OldestFile& file, std::vector<DATA_pin>& pins) {
    const auto layout = [&] {
        file.list("pin_count", pins, [&](DATA_pin& pin, Tag k) { exchange_pin(file, pin, "pin_" + k + "_"); });
    };
    // One attempt spans the whole list, so the first pin that fails ends it and is not skipped
    // over.
    file.attempt(layout, "read_pin_data() Error: continuing");
}

}  // namespace brinehold
