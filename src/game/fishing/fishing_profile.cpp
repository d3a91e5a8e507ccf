/*
 * Keeps a spot's five tackle slots in step with the inventory, the models on show and the values
 * that fishing runs on. A change to a slot through install_gear, uninstall_gear or dismantle ends
 * in load_props, which returns the old models, works out which slots are empty and rebuilds the
 * rest. reset and save_loadout change the slots only, so models and derived values stay as they
 * were until load_props runs.
 */
#include "game/fishing/fishing_profile.h"

#include <fmt/format.h>

#include <utility>

#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"
#include "game/fishing/lure_trolling.h"

namespace brinehold {

using namespace angling;

namespace {

/// Metres of line that a quarter turn of the crank takes in at a gear ratio of 1.
constexpr float line_per_crank = 0.101f;
constexpr float cranks_per_second = 4.5f;

TacklePtr unless_empty(const TacklePtr& item) { return item->isEmpty ? nullptr : item; }

// A loadout needs its own items, because emptying a slot marks the item itself and would otherwise
// mark the saved one too.
TacklePtr copy_of(const TacklePtr& item) { return std::make_shared<fishing_gear_data>(*item); }

bool rod_takes_reel(const fishing_gear_data& rod, const fishing_gear_data& reel) {
    return rod.metadata->flag.empty() || rod.metadata->flag == reel.metadata->sub_category;
}

std::string bait_capabilities(bait_type bait) {
    switch (bait) {
        case bait_type::fish: return "*Targets mid and top-level fish";
        case bait_type::squid: return "*Targets 5-star top-level fish";
        case bait_type::shrimp: return "*Targets 5-star mid-level fish";
        case bait_type::crab: return "*Targets 5-star bottom-level fish";
        case bait_type::shellfish: return "*Targets bottom-level fish";
        default: return {};
    }
}

}  // namespace

bool fishing_profile::is_current() const { return GameManager::instance->current_fishing_profile.get() == this; }

TacklePtr* fishing_profile::slot_for(fishing_gear_type kind) {
    switch (kind) {
        case fishing_gear_type::reel: return &data_reel;
        case fishing_gear_type::rod: return &data_rod;
        case fishing_gear_type::line: return &data_line;
        // Lure, hook and floater share a slot, so installing one sends the other back to the
        // inventory.
        case fishing_gear_type::lure:
        case fishing_gear_type::hook:
        case fishing_gear_type::floater: return &data_lure;
        case fishing_gear_type::flasher: return &data_flasher;
        default: return nullptr;
    }
}

// Marks the items as well as the profile, and goes through all four so that each gets its mark.
// The test is whether the inventory knows the id, not whether it has one in stock. A flasher is
// optional and is not looked at.
void fishing_profile::update_isEmpty() {
    isEmpty = false;
    for (const TacklePtr& item : {data_reel, data_rod, data_lure, data_line}) {
        if (!manager().gear_inventory.contains(item->id)) item->isEmpty = true;
        if (item->isEmpty) isEmpty = true;
    }
    // Reel and rod are both present by now, so checking the reel against the rod covers the pair.
    if (!isEmpty) isEmpty = !check_compatibility(*data_reel);
}

bool fishing_profile::check_compatibility(const fishing_gear_data& item) const {
    if (item.metadata->type == fishing_gear_type::reel) return data_rod->isEmpty || rod_takes_reel(*data_rod, item);
    if (item.metadata->type == fishing_gear_type::rod) return data_reel->isEmpty || rod_takes_reel(item, *data_reel);
    return true;
}

void fishing_profile::load_props() {
    if (troll_enabled && downrigger) downrigger->set_shown(downrigger_enabled);
    free_models();
    // Must come before the slots are read below, which use an item's profile only if it is not
    // marked empty. Values that belong to an empty slot keep what they last held.
    update_isEmpty();
    rod_rig().disable_rope();

    if (!data_reel->isEmpty) {
        assign_reel(*data_reel);
        // A gear ratio of 5 gives 0.505 metres for a quarter turn, and at 4.5 of those a second
        // about 2.27 metres a second.
        meter_per_crank = data_reel->profile->gear_ratio * line_per_crank;
        crank_velocity_per_second = meter_per_crank * cranks_per_second;
    }
    if (!data_rod->isEmpty) {
        assign_rod(*data_rod);
        cast_power = data_rod->profile->cast_power;
    }
    if (!data_lure->isEmpty) {
        assign_lure(*data_lure);
        load_lure_values();
    }
    if (!data_line->isEmpty) {
        assign_line();
        line_length = float(data_line->profile->value);
    }
    stop_reel();
    // The models that a trolled line ran through have just gone back to their pools.
    if (trolling && lure_trolling) lure_trolling->thread_line(*this);
}

void fishing_profile::load_lure_values() {
    const fishing_gear_profile& tier = *data_lure->profile;
    if (data_lure->holds(fishing_gear_type::lure)) {
        const std::string& depth = data_lure->metadata->flag;
        if (depth == "top") depth_type = depth_profile::top;
        if (depth == "mid") depth_type = depth_profile::mid;
        if (depth == "bottom") depth_type = depth_profile::bottom;
        take_chances(tier);
    } else {
        load_bait_chances();
    }
    // Comes from the lure, hook or floater itself even when the chances come from the bait.
    fish_size = tier.fish_size;
    update_depth();
}

// Every bait of the catalogue is listed from the start with a count of nought, so it is the count that says whether
// the hook is baited, not whether the bait is listed.
void fishing_profile::load_bait_chances() {
    // `bait_metadata` is null until a bait is chosen, so a key with stock must never be set
    // without it. With no stock the chances stay as they were.
    if (manager().bait_inventory.get(bait_key) > 0) take_chances(bait_metadata->tier_list.at(bait_index));
}

void fishing_profile::take_chances(const fishing_gear_profile& tier) {
    large_chance = tier.luck;
    trophy_chance = tier.trophy_chance;
    legendary_chance = tier.legendary_chance;
}

void fishing_profile::update_depth() { depth_offset = fishing_depth(depth_type); }

// The item is taken by value because load_loadout passes an element of the very list that
// remove_gear takes it from. A kind without a slot returns before the inventory is touched. A reel
// that does not suit the rod is still installed, and shows up as `isEmpty`.
void fishing_profile::install_gear(TacklePtr item) {
    TacklePtr* slot = slot_for(item->metadata->type);
    if (!slot) return;
    manager().remove_gear(item);
    manager().store_gear(std::exchange(*slot, item));
    load_props();
}

void fishing_profile::uninstall_gear(const fishing_gear_data& item) {
    if (TacklePtr* slot = slot_for(item.metadata->type)) (*slot)->isEmpty = true;
    load_props();
}

void fishing_profile::reset() {
    for (TacklePtr* slot : {&data_reel, &data_rod, &data_line, &data_lure, &data_flasher})
        *slot = std::make_shared<fishing_gear_data>();
}

void fishing_profile::dismantle() {
    // Must precede the reset, which drops the slots' hold on the items.
    for (const TacklePtr& item : slots()) manager().store_gear(item);
    reset();
    load_props();
}

void fishing_profile::save_loadout(const fishing_profile& source) {
    data_reel = copy_of(source.data_reel);
    data_rod = copy_of(source.data_rod);
    data_line = copy_of(source.data_line);
    data_lure = copy_of(source.data_lure);
    data_flasher = copy_of(source.data_flasher);
}

void fishing_profile::load_loadout(const fishing_profile& loadout) {
    for (const TacklePtr& wanted : loadout.slots()) {
        const std::vector<TacklePtr>* owned = manager().gear_inventory.find(wanted->id);
        if (wanted->isEmpty || !owned || owned->empty()) continue;
        // The mark has to go first, since remove_gear ignores an item marked empty and would leave
        // it in the inventory as well as in the slot.
        owned->front()->isEmpty = false;
        install_gear(owned->front());
    }
    // Each install has already rebuilt the spot; this covers the case where nothing was installed.
    load_props();
}

std::string fishing_profile::get_lure_capabilities() const {
    if (data_lure->holds(fishing_gear_type::lure) || data_lure->holds(fishing_gear_type::floater))
        return fmt::format("*{}-star fish and below", data_lure->profile->star_rating);
    if (!data_lure->holds(fishing_gear_type::hook)) return {};
    if (manager().bait_inventory.get(bait_key) <= 0) return "*BUY BAIT to catch fish with the hook";
    return bait_capabilities(bait_metadata->bait_type);
}

TacklePtr fishing_profile::get_data(tacklebox_menu category) const {
    switch (category) {
        case tacklebox_menu::rod: return unless_empty(data_rod);
        case tacklebox_menu::reel: return unless_empty(data_reel);
        case tacklebox_menu::lure: return unless_empty(data_lure);
        case tacklebox_menu::line: return unless_empty(data_line);
        default: return nullptr;
    }
}

TacklePtr fishing_profile::get_data(tacklebox_menu category, std::string_view sub_category) const {
    TacklePtr item = get_data(category);
    // Line is matched by category alone, whatever sub-category is asked for.
    return item && (category == tacklebox_menu::line || item->metadata->sub_category == sub_category) ? item : nullptr;
}

bool fishing_profile::check_metadata(const fishing_gear_data& item) const {
    // An emptied slot can still hold its old item, so the mark has to be tested before the
    // comparison.
    return std::ranges::any_of(slots(), [&](const TacklePtr& held) { return !held->isEmpty && held->isEqual(item); });
}

}  // namespace brinehold
