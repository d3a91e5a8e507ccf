// The tags of "boat_<n>.txt" and "dat_<n>.txt".
#include "game/boat/boat.h"
#include "game/core/data_manager.h"
#include "game/save/legacy_save.h"
#include "game/save/save_files.h"

namespace brinehold {
namespace {

using namespace oldest;

// Like the other exchange functions here, this one list of tags serves both ways: a file made from
// bytes fills the record, and an empty one is filled from it. A change to a tag therefore changes
// reading and writing together.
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
    // The one tag here that a file may lack; the record then keeps the bonus it came with.
    file.optional("flag_repair_bonus", boat.FLAG_REPAIR_BONUS);
}

void exchange_name_and_flag(OldestFile& file, DATA_boat& boat) {
    file("name", boat.BOAT_NAME);
    file("name_color", boat.BOAT_NAME_COLOR);
    file("name_font_index", boat.BOAT_NAME_FONT_INDEX);
    file("material_flag_name", boat.MATERIAL_FLAG_NAME);
}

// The tags begin with each group's own ID, so the record must already hold the groups. None are
// added here: with an empty list nothing is read at all.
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

/// Each of a boat's arrays of slots, by its prefix.
const struct {
    const char* prefix;
    // Reading goes into the record's slots, while writing takes them straight from the boat
    // through the member below.
    std::vector<DATA_gear> DATA_boat::*saved;
    std::vector<GearPtr> boat::*live;
} slot_arrays[] = {{"traps", &DATA_boat::GEAR_TRAP, &boat::traps},
                   {"rigs", &DATA_boat::GEAR_RIGS, &boat::rigs},
                   {"engine", &DATA_boat::GEAR_ENGINE, &boat::engine},
                   {"extras", &DATA_boat::GEAR_EXTRA, &boat::extras}};

// The index follows the word without an underscore: slot 2 of the traps is "traps_unlocked2" and
// "traps_equipped2".
void exchange_slot(OldestFile& file, Tag prefix, size_t index, bool& unlocked, bool& equipped) {
    file(prefix + "_unlocked" + std::to_string(index), unlocked);
    file(prefix + "_equipped" + std::to_string(index), equipped);
}

// The quantity's tag is built from the fish and not from its position, so the ID must be exchanged
// first: a stack with ID "cod" has its number under "cod_quantity". The file holds that number as
// an int, the record as a float.
void exchange_hold(OldestFile& file, std::vector<DATA_metric>& hold) {
    file.list("fish_count", hold, [&](DATA_metric& stack, Tag k) {
        file("fish_id_" + k, stack.ID);
        file.as<int>(stack.ID + "_quantity", stack.VALUE);
    });
}

/// Calls `step(spot, prefix)` for each fishing spot.
void for_each_spot(auto& spots, const std::string& task, auto step) {
    // The prefix is the bare index, without an underscore. For spot 0 the profile's tags thus come
    // out as "0_locked" and "0reel_id".
    if (spots.empty()) return;
    log_info(task);
    for (size_t k = 0; k < spots.size(); ++k) step(spots[k], std::to_string(k));
    log_info(task + " DONE");
}

void exchange_stowed_gear(OldestFile& file, std::vector<DATA_gear>& stowed) {
    file.list("gear_inventory_count", stowed, [&](DATA_gear& gear, Tag k) {
        file("gear_inventory_id_" + k, gear.ID);
        file("gear_inventory_health_" + k, gear.HEALTH);
        // May be absent, in which case the tier stays as the entry had it and the list goes on.
        file.optional("gear_tier_index_" + k, gear.INDEX);
    });
}

void exchange_upgrades(OldestFile& file, DATA_boat& boat) {
    // Comes first because exchange_location depends on it: a section that breaks off at a later
    // level has still settled whether the boat is stored.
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

// Needs STORED and DEPLOYED to be exchanged already. A stored boat has no place, a deployed one
// has a position at sea, and any other has a berth.
void exchange_location(OldestFile& file, DATA_boat& boat) {
    if (boat.STORED) return;
    // Not guarded, unlike the berth below: without its position a deployed boat fails as a whole,
    // and the error goes to the caller.
    if (boat.DEPLOYED) return file("location", boat.LOCATION_POSITION);
    const auto berth = [&] {
        file("marina_name", boat.LOCATION_ID);
        file("boat_point_index", boat.LOCATION_INDEX);
    };
    // A berth that cannot be read makes the boat count as deployed. When loading, its position is
    // then still the zero set by LEGACY_load_boat.
    boat.DEPLOYED = !file.attempt(berth, "load_boats() Error: marina load failed");
}

// Pin 3 has tags such as "pin_3_gear_id". If the catalogue lacks the gear, the function returns
// early but without failing, so load_pins still appends the record and goes on to the next pin.
void exchange_pin(OldestFile& file, DATA_pin& pin, int index) {
    const std::string prefix = "pin_" + std::to_string(index) + "_";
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
    // Files without this tag give a health of 1, whatever the record started with.
    if (!file.optional(prefix + "gear_health", pin.GEAR_DATA.HEALTH)) pin.GEAR_DATA.HEALTH = 1;
    // HAS_CHILD must be known by now. Asking for the position of a child that does not exist would
    // fail the pin, and with it the rest of the list.
    if (pin.HAS_CHILD) file(prefix + "child_position", pin.POSITION_CHILD);
    // Here both tags go by position, unlike in the boat's hold, where the quantity goes by fish.
    file.list(prefix + "fish_count", pin.FISH, [&](DATA_metric& stack, Tag j) {
        file(prefix + j + "_fish_id", stack.ID);
        file.as<int>(prefix + j + "_quantity", stack.VALUE);
    });
}

/// All but the slots and the fishing spots.
void exchange_boat(OldestFile& file, DATA_boat& boat) {
    // The order matters: exchange_location at the end uses DEPLOYED from the first call and STORED
    // from the upgrades. Steps without an attempt around them pass their failure on and so reject
    // the boat; the others only lose their own section.
    exchange_condition(file, boat);
    exchange_name_and_flag(file, boat);
    file.attempt([&] { exchange_paint(file, boat.MATERIAL); }, "load_boats() Error: boat.material_groups");
    exchange_hold(file, boat.FISH);
    file.attempt([&] { exchange_stowed_gear(file, boat.GEAR); });
    file.attempt([&] { exchange_upgrades(file, boat); });
    exchange_location(file, boat);
}

}  // namespace

std::optional<DATA_boat> legacy_save::LEGACY_load_boat(OldestFile& file, int sale_index) {
    DATA_boat record;
    file("id", record.ID);
    const Ref<boat> model = DataManager::instance->boat_dictionary.get(record.ID);
    // Returning none is not a failure. The migration then forgets the file, so it is neither
    // deleted nor set aside and stays under its name.
    if (!model) {
        log_warning("load_boats() Error: boat id " + record.ID + " DNE.");
        return std::nullopt;
    }
    // The model supplies the paint groups, slots and fishing spots that the readers below walk
    // through. They only fill existing entries, so this must come before them.
    record.SAVE(*model);
    // The index comes from the caller, which took it from the file's name, and replaces whatever
    // the model had.
    record.SALE_INDEX = sale_index;
    record.LOCATION_POSITION = Vec3{0};  // The model stands in the shop.

    exchange_boat(file, record);
    for (const auto& slots : slot_arrays) LEGACY_read_gear_data(file, record.*slots.saved, slots.prefix);
    for_each_spot(record.PROFILE, "Loading fishing data", [&](DATA_profile_fishing& spot, Tag prefix) {
        // Whatever tackle the model leaves the yard with is not this boat's.
        spot.GEAR_reel = spot.GEAR_rod = spot.GEAR_lure = spot.GEAR_line = spot.GEAR_flasher = {};
        // The slots were just reset to empty, so a spot whose reading breaks off has no tackle
        // beyond what was read.
        LEGACY_read_fishing_profile_data(file, spot, prefix);
    });
    return record;
}

// The record decides how many slots are asked for. With four slots in the model and three in the
// file, slots 0 to 2 are read, slot 3 fails on its first tag and keeps the model's state.
void legacy_save::LEGACY_read_gear_data(OldestFile& file, std::vector<DATA_gear>& slots, Tag prefix) {
    const auto each_slot = [&] {
        for (size_t k = 0; k < slots.size(); ++k) exchange_slot(file, prefix, k, slots[k].UNLOCKED, slots[k].EQUIPPED);
    };
    file.attempt(each_slot, "read_gear_data Error: " + prefix);
}

std::vector<DATA_pin> legacy_save::load_pins(OldestFile& file) {
    int count = 0;
    // The writer adds this count after the pins, so reading it first relies on values being found
    // by tag and not by place. If it is missing, the count stays 0 and no pins are read.
    file.attempt([&] { file("pin_count", count); });
    std::vector<DATA_pin> pins;
    for (int k = 0; k < count; ++k) {
        if (!LEGACY_read_pin_data(file, pins, k)) break;
    }
    return pins;
}

// The pin joins the list only after all of it was read, so a half-read one is dropped.
bool legacy_save::LEGACY_read_pin_data(OldestFile& file, std::vector<DATA_pin>& pins, int index) {
    DATA_pin record;
    if (!file.attempt([&] { exchange_pin(file, record, index); }, "read_pin_data() Error: continuing")) return false;
    pins.push_back(std::move(record));
    return true;
}

void legacy_save::LEGACY_save_boat(const boat& owned) {
    DATA_boat record;
    record.SAVE(owned);
    OldestFile file;
    exchange_boat(file, record);
    // The slots come from the boat itself, everything before them from the snapshot in the record.
    for (const auto& slots : slot_arrays) LEGACY_write_gear_data(file, owned.*slots.live, slots.prefix);
    for_each_spot(owned.fishing_spots, "Saving fishing data",
                  [&](const ProfilePtr& spot, Tag prefix) { LEGACY_write_fishing_profile_data(file, *spot, prefix); });
    data_folder().write(numbered_file(boat_prefix, owned.sale_index), file.bytes());

    OldestFile pins;
    int count = 0;
    // Numbers the pins from 0, which leaves the total in `count` for the tag below.
    for (const auto& deployed : owned.pin_list) LEGACY_write_pin_data(pins, *deployed, count++);
    pins("pin_count", count);
    data_folder().write(numbered_file(pins_prefix, owned.sale_index), pins.bytes());
}

void legacy_save::LEGACY_write_gear_data(OldestFile& file, const std::vector<GearPtr>& slots, Tag prefix) {
    for (size_t k = 0; k < slots.size(); ++k) exchange_slot(file, prefix, k, slots[k]->unlocked, slots[k]->equipped);
}

void legacy_save::LEGACY_write_pin_data(OldestFile& file, const pin& deployed, int index) {
    // A copy, because exchange_pin needs a record it may change and the deployed pin is const.
    DATA_pin record(deployed);
    exchange_pin(file, record, index);
}

void legacy_save::revert_visual_state(boat& owned) {
    DATA_boat record;
    // The snapshot provides the paint groups whose IDs form the tags.
    record.SAVE(owned);
    OldestFile file(data_folder().read(numbered_file(boat_prefix, owned.sale_index)));
    // Both readings are unguarded and come before any change to the boat. A missing tag therefore
    // throws while the boat still looks as it did.
    exchange_name_and_flag(file, record);
    exchange_paint(file, record.MATERIAL);
    record.REVERT_VISUAL_STATE(owned);
    for (material_group& group : owned.material_groups) group.load();
    owned.boat_name = record.BOAT_NAME;
    owned.boat_name_color = record.BOAT_NAME_COLOR;
    owned.boat_name_font_index = record.BOAT_NAME_FONT_INDEX;
}

}  // namespace brinehold
