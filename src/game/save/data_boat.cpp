/*
 * Turns an owned boat into a plain record and back, together with its paint, gear, catch and the
 * gear it has in the water. Field lists written once are run in either direction by a small copy
 * function, so the two directions cannot drift apart. Loading copies the template found by id,
 * lays the record over it, and then pulls indexes and levels back into the ranges that the running
 * game has. Entries whose species, gear or tier is gone are dropped one by one, while an unknown
 * template gives up the whole boat. The lookups go through the GameManager, DataManager and ui_hud
 * singletons, which must therefore exist before a load.
 */
#include "game/save/data_boat.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_group.h"
#include "game/boat/material_selection.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_profile.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"

namespace brinehold {
namespace {

// The eight stats are the ones listed in keep_levels_valid, so a new level needs this count raised
// too. The ceiling for the total level is their product, 10 * 8 = 80.
constexpr int top_level = 10, upgradable_stats = 8;

// Each of these pairs a record's fields with the live ones, once, for both saving and loading.

void pair_boat_fields(auto& record, auto& owned, auto copy) {
    copy(record.SALE_INDEX, owned.sale_index);
    copy(record.CURRENT_FUEL_CAPACITY, owned.current_fuel_capacity);
    copy(record.CURRENT_HULL_HEALTH, owned.current_hull_health);
    copy(record.CURRENT_FISH_VALUE, owned.current_fish_value);
    copy(record.CURRENT_FISH_QUOTA, owned.current_fish_quota);
    copy(record.CURRENT_SHELLFISH_QUOTA, owned.current_shellfish_quota);
    copy(record.CURRENT_CRUSTACEAN_QUOTA, owned.current_crustacean_quota);
    copy(record.BOAT_NAME, owned.boat_name);
    copy(record.BOAT_NAME_COLOR, owned.boat_name_color);
    copy(record.BOAT_NAME_FONT_INDEX, owned.boat_name_font_index);
    copy(record.DEPLOYED, owned.deployed);
    copy(record.OUT_OF_FUEL, owned.out_of_fuel);
    copy(record.TOTALED, owned.totaled);
    copy(record.FLAG_REPAIR_BONUS, owned.flag_repair_bonus);
    copy(record.STORED, owned.stored);
    copy(record.TOTAL_LEVEL, owned.total_level);
    copy(record.CREW_LEVEL, owned.crew_level);
    copy(record.HULL_LEVEL, owned.hull_level);
    copy(record.QUOTA_FISH_LEVEL, owned.quota_fish_level);
    copy(record.QUOTA_CRUSTACEAN_LEVEL, owned.quota_crustacean_level);
    copy(record.QUOTA_SHELLFISH_LEVEL, owned.quota_shellfish_level);
    copy(record.FUEL_STORAGE_LEVEL, owned.fuel_storage_level);
    copy(record.FISH_STORAGE_LEVEL, owned.fish_storage_level);
    copy(record.GEAR_STORAGE_LEVEL, owned.gear_storage_level);
    copy(record.BREAKDOWN_DISTANCE, owned.breakdown_distance);
    copy(record.PARENT_SALE_INDEX, owned.parent_sale_index);
    copy(record.NAME_CHANGE_ENABLED, owned.name_change_enabled);
    copy(record.COLOR_CHANGE_ENABLED, owned.color_change_enabled);
}

void pair_paint_fields(auto& record, auto& group, auto copy) {
    // Groups are matched by position and not by this name, so on loading the record's ID
    // overwrites the name of whichever group stands at its place.
    copy(record.ID, group.name);
    copy(record.INDEX, group.material_index);
    copy(record.COLOR, group.color);
    copy(record.SCALE, group.scale);
    copy(record.DECAL_INDEX_A, group.decal_index_A);
    copy(record.DECAL_COLOR_A, group.decal_color_A);
    copy(record.DECAL_SCALE_A, group.decal_scale_A);
    copy(record.DECAL_OFFSET_A, group.decal_offset_A);
    copy(record.DECAL_INDEX_B, group.decal_index_B);
    copy(record.DECAL_COLOR_B, group.decal_color_B);
    copy(record.DECAL_SCALE_B, group.decal_scale_B);
    copy(record.DECAL_OFFSET_B, group.decal_offset_B);
    copy(record.MATERIALS_UNLOCKED, group.materials_unlocked);
    copy(record.DECAL_LAYER_A_UNLOCKED, group.decal_layer_A_unlocked);
    copy(record.DECAL_LAYER_B_UNLOCKED, group.decal_layer_B_unlocked);
}

// Loading runs this for both ends of a line, so they come back with the same drop time and payout
// limits.
void pair_pin_fields(auto& record, auto& end, auto copy) {
    copy(record.DROPTIME, end.drop_time);
    copy(record.MAX_PAYOUT, end.max_payout);
    copy(record.MAX_INTERVAL_PAYOUT, end.max_interval_payout);
    copy(record.SUPER_SOAKED, end.super_soaked);
}

// Both take the record's field first and the live one second, and only the direction of the
// assignment differs. The single type T makes a pair whose two sides differ in type fail to
// compile instead of converting silently.
constexpr auto into_record = []<class T>(T& saved, const T& live) { saved = live; };
constexpr auto into_game = []<class T>(const T& saved, T& live) { live = saved; };

/// Calls `apply` for each position that both the record and the boat have.
void by_position(const auto& saved, auto& live, auto apply) {
    // With 3 saved entries and 5 live ones, the first 3 are applied and the last 2 stay as the
    // template made them. Surplus saved entries are ignored, so reordering a template's slots
    // would hand saved state to the wrong ones.
    for (size_t i = 0; i < std::min(saved.size(), live.size()); ++i) apply(saved[i], live[i]);
}

void keep_within(int& index, size_t count, int fallback = 0) {
    // The cast turns a negative index into a huge number, so one comparison catches both ends:
    // with a count of 5, both -1 and 5 become the fallback. A count of 0 rejects every index. The
    // fallback itself is not checked.
    if (size_t(index) >= count) index = fallback;
}

size_t finish_count(material_type type) {
    const ui_hud& hud = *ui_hud::instance;
    switch (type) {
        case material_type::wood: return hud.woods.size();
        case material_type::metal: return hud.metals.size();
        case material_type::fabric: return hud.fabrics.size();
        case material_type::plastic: return hud.plastics.size();
        case material_type::custom: break;
    }
    // A custom material has no list of finishes, and the zero makes keep_within put its group back
    // to the default material.
    return 0;
}

void keep_levels_valid(boat& owned) {
    // The total is limited on its own and not recomputed from the eight levels, so a record may
    // hold a total that is not their sum.
    owned.total_level = std::clamp(owned.total_level, 0, top_level * upgradable_stats);
    for (int* level : {&owned.crew_level, &owned.hull_level, &owned.quota_fish_level, &owned.quota_crustacean_level,
                       &owned.quota_shellfish_level, &owned.fuel_storage_level, &owned.fish_storage_level,
                       &owned.gear_storage_level}) {
        *level = std::clamp(*level, 0, top_level);
    }
}

std::vector<DATA_gear> save_slots(const std::vector<GearPtr>& slots) {
    std::vector<DATA_gear> saved;
    // Only the two flags are kept, since the gear that belongs in a slot comes from the template.
    for (const GearPtr& slot : slots) saved.emplace_back(slot->unlocked, slot->equipped);
    return saved;
}

void load_slots(const std::vector<DATA_gear>& saved, std::vector<GearPtr>& slots) {
    by_position(saved, slots, [](const DATA_gear& entry, const GearPtr& slot) { entry.LOAD_UNLOCK(*slot); });
}

std::vector<DATA_metric> save_catch(const OrderedMap<FishPtr>& stacks) {
    std::vector<DATA_metric> saved;
    for (const auto& [species, stack] : stacks) saved.push_back({species, float(stack->quantity)});
    return saved;
}

void load_catch(const std::vector<DATA_metric>& saved, OrderedMap<FishPtr>& stacks) {
    // Stacks are assigned by species, so a duplicate entry replaces the earlier one instead of
    // adding to it. A species that the catalogue lacks is skipped.
    for (const DATA_metric& entry : saved) {
        metadata* species = DataManager::instance->fish_dictionary.get(entry.ID);
        if (species) stacks[entry.ID] = std::make_shared<fish_data>(species, entry.count());
    }
}

/// None if the catalogue no longer has the gear or its tier.
GearPtr load_gear(const DATA_gear& saved) {
    metadata_gear* record = DataManager::instance->gear_dictionary.get(saved.ID);
    // The tier is checked before the gear is made, so load_metadata does not run on a tier that
    // the record lacks.
    if (!record || !record->has_tier(saved.INDEX)) return nullptr;
    auto gear = std::make_shared<gear_data>(*record);
    gear->tier_index = saved.INDEX;
    gear->health = clamp01(saved.HEALTH);
    gear->load_metadata();
    return gear;
}

pin& load_pin_end(const DATA_pin& saved, Vec3 position, const GearPtr& gear, boat& owner) {
    pin& end = pin::spawn(GameManager::instance->pins->to_world(position), "trap");
    // The saved fields are written after the metadata is loaded, so that they have the last word.
    end.load_metadata(*gear->metadata_gear, nullptr);
    end.gear_data = gear;
    end.boat = owner;
    pair_pin_fields(saved, end, into_game);
    load_catch(saved.FISH, end.fish_inventory);
    return end;
}

void save_location(DATA_boat& record, const boat& owned) {
    // A berthed boat writes only its marina and berth, which leaves the position from an earlier
    // save at sea in the record. load_location relies on that as its fallback.
    if (owned.deployed || !owned.boat_point) {
        record.LOCATION_POSITION = GameManager::instance->boat->to_local(owned.object().position());
    } else {
        record.LOCATION_ID = owned.boat_point->marina->object().name;
        record.LOCATION_INDEX = owned.boat_point->index;
    }
}

void load_location(const DATA_boat& record, boat& owned) {
    // Also where a boat that cannot have its berth ends up: the last place at sea that it was saved at.
    owned.object().set_position(GameManager::instance->boat->to_world(record.LOCATION_POSITION));
    if (record.DEPLOYED) return;
    const Ref<marina> place = DataManager::instance->marina_dictionary.get(record.LOCATION_ID);
    if (!place) return log_warning("load_boats() Error: marina id " + record.LOCATION_ID + " DNE");
    const auto index = size_t(record.LOCATION_INDEX);
    // If the berth is taken or its index is out of range, the boat stays without one, and
    // DATA_boat::LOAD then marks it as deployed.
    if (index < place->boat_points.size() && !place->boat_points[index]->boat)
        place->boat_points[index]->load_boat(owned);
}

void load_equipment(const DATA_boat& record, boat& owned) {
    load_slots(record.GEAR_TRAP, owned.traps);
    load_slots(record.GEAR_RIGS, owned.rigs);
    load_slots(record.GEAR_ENGINE, owned.engine);
    load_slots(record.GEAR_EXTRA, owned.extras);
    by_position(record.PROFILE, owned.fishing_spots, [](const DATA_profile_fishing& saved, const ProfilePtr& spot) {
        spot->reset();
        saved.LOAD(*spot);
        spot->update_isEmpty();
    });
    // Whatever the model leaves the yard with is in the record already.
    owned.gear_inventory.clear();
    for (const DATA_gear& saved : record.GEAR) {
        // Gear that can no longer be made is left out, so the inventory never receives a null
        // pointer from here.
        if (GearPtr gear = load_gear(saved)) owned.gear_inventory.push_back(std::move(gear));
    }
}

}  // namespace

DATA_gear::DATA_gear(const gear_data& gear) : ID(gear.gear_id), HEALTH(gear.health), INDEX(gear.tier_index) {}

void DATA_gear::LOAD_UNLOCK(gear_data& slot) const {
    slot.unlocked = UNLOCKED;
    slot.equipped = EQUIPPED;
}

DATA_material_group::DATA_material_group(const material_group& group) { pair_paint_fields(*this, group, into_record); }

void DATA_material_group::LOAD(material_group& group) const {
    pair_paint_fields(*this, group, into_game);
    // These checks must follow the copy, which brings in the raw saved indexes. The material type
    // is not among the copied fields, so the limit is that of the live group.
    keep_within(group.material_index, finish_count(group.material_type), group.default_material_index);
    keep_within(group.decal_index_A, ui_hud::instance->decals.size());
    keep_within(group.decal_index_B, ui_hud::instance->decals.size());
}

// The second end adds only its position. The catch and the other fields are taken from the first
// end alone.
DATA_pin::DATA_pin(const pin& deployed)
    : GEAR_DATA(*deployed.gear_data), HAS_CHILD(deployed.child), FISH(save_catch(deployed.fish_inventory)) {
    const Object& frame = *GameManager::instance->pins;
    POSITION = frame.to_local(deployed.object().position());
    // The child may be absent, so it is dereferenced only behind the flag.
    if (HAS_CHILD) POSITION_CHILD = frame.to_local(deployed.child->object().position());
    pair_pin_fields(*this, deployed, into_record);
}

void DATA_pin::LOAD(boat& owner) const {
    const GearPtr gear = load_gear(GEAR_DATA);
    // Without its gear the whole entry is dropped, both ends and the catch included.
    if (!gear) return;
    pin& first = load_pin_end(*this, POSITION, gear, owner);
    // Only the first end joins the list, and the second is reached through it. DATA_boat::SAVE
    // writes one record for each listed pin, so listing both ends would bring one line back as
    // two.
    owner.pin_list.emplace_back(first);
    if (!HAS_CHILD) return;
    first.child = load_pin_end(*this, POSITION_CHILD, gear, owner);
    // Each end points to the other, so the line can be followed from either.
    first.child->child = first;
}

void DATA_boat::SAVE(const boat& owned) {
    ID = owned.id;
    pair_boat_fields(*this, owned, into_record);
    MATERIAL_FLAG_NAME = owned.material_flag ? owned.material_flag->name : "";
    // A stored boat has no place of its own to record, so whatever location the record held before
    // is left as it was.
    if (!owned.stored) save_location(*this, owned);
    GEAR_TRAP = save_slots(owned.traps);
    GEAR_RIGS = save_slots(owned.rigs);
    GEAR_ENGINE = save_slots(owned.engine);
    GEAR_EXTRA = save_slots(owned.extras);
    MATERIAL = std::vector<DATA_material_group>(owned.material_groups.begin(), owned.material_groups.end());
    FISH = save_catch(owned.fish_inventory);
    // The record may be filled more than once, so the lists that are built by appending are
    // emptied first.
    PIN.clear();
    for (const auto& deployed : owned.pin_list) PIN.emplace_back(*deployed);
    PROFILE.clear();
    for (const ProfilePtr& spot : owned.fishing_spots) PROFILE.emplace_back(*spot);
    GEAR.clear();
    for (const GearPtr& gear : owned.gear_inventory) GEAR.emplace_back(*gear);
    // An auto soak does not outlast the run, so its gear counts as aboard.
    for (const GearPtr& gear : ui_hud::instance->map_menu->gear_on_chart(owned)) GEAR.emplace_back(*gear);
}

Ref<boat> DATA_boat::LOAD() const {
    const Ref<boat> model = DataManager::instance->boat_dictionary.get(ID);
    if (!model) {
        log_warning("load_boats() Error: boat id " + ID + " DNE.");
        return nullptr;
    }
    // The template stays untouched, and everything below changes only the copy.
    boat& owned = model->make_copy();
    DataManager::instance->owned_boats.emplace_back(owned);
    owned.load_local_references();

    pair_boat_fields(*this, owned, into_game);
    // The limits apply to the live boat after the copy, while the record itself keeps its raw
    // values.
    keep_levels_valid(owned);
    keep_within(owned.boat_name_font_index, ui_hud::instance->fonts.size());
    REVERT_VISUAL_STATE(owned);
    if (!STORED) load_location(*this, owned);
    // This must come after load_location, which is what may give the boat its berth. A record
    // saved as berthed can therefore come back deployed.
    if (!owned.boat_point) owned.deployed = true;
    load_equipment(*this, owned);
    load_catch(FISH, owned.fish_inventory);
    for (const DATA_pin& saved : PIN) saved.LOAD(owned);
    *owned.VAR_data = *this;

    owned.load_local_references();
    owned.load();
    owned.unload();
    return owned;
}

void DATA_boat::REVERT_VISUAL_STATE(boat& owned) const {
    ui_hud& hud = *ui_hud::instance;
    // The first flag stands in for a name that is not found. It is looked up even when the name is
    // known, so the list of flags must not be empty.
    owned.material_flag = hud.flag_dictionary.get(MATERIAL_FLAG_NAME, &hud.flags.at(0));
    by_position(MATERIAL, owned.material_groups,
                [](const DATA_material_group& saved, material_group& group) { saved.LOAD(group); });
}

}  // namespace brinehold
