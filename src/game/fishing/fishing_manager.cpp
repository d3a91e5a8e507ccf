/*
 * Holds the stock of tackle and bait, the species' models and the pools of tackle models.
 * `load_metadata` fills the dictionaries, and the lookups and stock methods then work on those
 * keys. Tackle is stored as a list of items per key, since each has its own health, while bait is
 * just a count. Both use `tackle_key`, so an item's `id` leads straight to its entry.
 */
#include "game/fishing/fishing_manager.h"

#include <array>

#include "engine/scene/scene.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/object_pooler.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_prop.h"

namespace brinehold {
namespace {

/// The kind that a piece of tackle is listed under: hooks, flashers and downriggers go with the lures.
fishing_gear_type listed_kind(fishing_gear_type kind) {
    using enum fishing_gear_type;
    return kind == hook || kind == flasher || kind == downrigger ? lure : kind;
}

fishing_gear_type kind_of(tacklebox_menu category) {
    using enum fishing_gear_type;
    // The order must follow the values of `tacklebox_menu`; a value past the end throws.
    return std::array{rod, reel, lure, line, bait}.at(std::size_t(category));
}

}  // namespace

void FishingManager::load_metadata() {
    load_prop_pools();
    load_species_models();
    load_catalogue();
}

void FishingManager::load_prop_pools() {
    for (Object* child : props->children()) {
        guarded("tackle model " + child->name, [&] {
            objectPooler& pool = child->get<objectPooler>();
            // Wraps the pool's builder so that each copy loads its local data as it is made. The
            // old builder is captured by value, or the new one would call itself. This has to
            // precede `allocate`, so that copies made there are covered too.
            pool.objectToPool = [build = pool.objectToPool](Object& parent) -> Object& {
                Object& copy = build(parent);
                copy.get<fishing_prop>().load_local_data();
                return copy;
            };
            pool.allocate();
            prop_dictionary.add(child->name, pool);
        });
    }
}

void FishingManager::load_species_models() {
    for (Object* child : fish->children()) {
        fish_dictionary.add(child->name, child->get<brinehold::fish>());
        aquarium_dictionary.add(child->name, {}).fish_id = child->name;
        fish_level_dictionary.add(child->name, {}).fish_id = child->name;
    }
}

void FishingManager::load_catalogue() {
    for (const auto& [name, record] : resources().load_all<metadata_fishing_gear>("metadata_fishing_gear")) {
        gear_dictionary.add(name, record.get());
        // Stops at the first tier that is absent, so tiers must run from 0 without gaps.
        for (int tier = 0; record->has_tier(tier); ++tier) {
            if (record->type == fishing_gear_type::bait)
                bait_inventory.add(tackle_key(name, tier), 0);
            else
                gear_inventory.add(tackle_key(name, tier), {});
        }
    }
}

const ProfilePtr& FishingManager::loadout(int index) const {
    // The array holds addresses, so the reference returned is to the member itself. An index
    // outside 0..3 throws.
    return *std::array{&loadout_A, &loadout_B, &loadout_C, &loadout_D}.at(index);
}

bool& FishingManager::loadout_unlocked(int index) {
    return *std::array{&loadout_A_unlocked, &loadout_B_unlocked, &loadout_C_unlocked, &loadout_D_unlocked}.at(index);
}

const fish_profile& FishingManager::size_table(fish_size size) const {
    return *std::array{&very_small, &small, &medium, &large, &very_large}.at(std::size_t(size));
}

std::vector<const metadata_fishing_gear*> FishingManager::get_category(tacklebox_menu category) const {
    std::vector<const metadata_fishing_gear*> records;
    for (const auto& [name, record] : gear_dictionary)
        if (listed_kind(record->type) == kind_of(category)) records.push_back(record);
    return records;
}

// Returns one list for each key in stock. The lists are copies but share their items, so wear on
// an item shows in the stock, while adding to a list does not. Asking for `hook` finds nothing, as
// hooks are listed under `lure`.
std::vector<std::vector<TacklePtr>> FishingManager::get_inventory(fishing_gear_type kind) const {
    std::vector<std::vector<TacklePtr>> lists;
    if (kind == fishing_gear_type::floater) return lists;
    for (const auto& [key, items] : gear_inventory)
        if (!items.empty() && listed_kind(items.front()->metadata->type) == kind) lists.push_back(items);
    return lists;
}

Ref<Object> FishingManager::get_prop(std::string_view model_name) {
    const Ref<objectPooler> pool = prop_dictionary.get(model_name);
    return pool ? pool->GetPooledObject() : nullptr;
}

// Hides the previous model even if the new id is unknown, and leaves setting `current_fish` to the
// caller.
Ref<fish> FishingManager::get_fish(std::string_view species_id) {
    hide_current_fish();
    return fish_dictionary.get(species_id);
}

void FishingManager::hide_current_fish() {
    if (current_fish) current_fish->hide();
    current_fish = nullptr;
}

void FishingManager::store_gear(TacklePtr item) {
    if (!item->isEmpty) gear_inventory.at(item->id).push_back(item);
}

void FishingManager::remove_gear(TacklePtr item) {
    // Matches by pointer, so an equal item with other health stays. A key that is not in the
    // inventory throws.
    if (!item->isEmpty) std::erase(gear_inventory.at(item->id), item);
}

void FishingManager::add_bait(const fishing_gear_data& bait, int quantity) {
    // Uses `[]` because `remove_bait` may have erased the key.
    if (!bait.isEmpty) bait_inventory[bait.id] += quantity;
}

void FishingManager::remove_bait(std::string_view key, int quantity) {
    int* count = bait_inventory.find(key);
    if (!count) return;
    *count -= quantity;
    // Taking 5 from 3 leaves -2, and the entry goes rather than staying negative.
    if (*count <= 0) bait_inventory.erase(key);
}

}  // namespace brinehold
