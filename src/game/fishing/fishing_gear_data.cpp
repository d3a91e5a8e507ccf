/*
 * Keeps one piece of tackle tied to its catalogue record and tier, and tracks its wear. A new item
 * goes through `load`, which fills the health and lets `update_profile` derive the key and the
 * tier's record. A saved item goes through `LOAD`, which checks that the record and tier still
 * exist, builds a new item and then puts the saved health back. `metadata` and `profile` are plain
 * pointers into the catalogue, so its records must outlive the items.
 */
#include "game/fishing/fishing_gear_data.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/core/data_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_rules.h"
#include "game/save/data_profile_fishing.h"

namespace brinehold {
namespace {

std::string brand_word(fishing_gear_brand brand) {
    switch (brand) {
        case fishing_gear_brand::baitmaster: return "BAITMASTER ";
        case fishing_gear_brand::superjig: return "SUPERJIG ";
        case fishing_gear_brand::seaking: return "SEAKING ";
        case fishing_gear_brand::redline: return "REDLINE ";
        case fishing_gear_brand::excelsior: return "EXCELSIOR ";
        default: return {};
    }
}

}  // namespace

std::string tackle_key(const std::string& asset_name, int tier) { return asset_name + "_" + std::to_string(tier); }

fishing_gear_data::fishing_gear_data(const metadata_fishing_gear& record, int tier) : isEmpty(false) {
    load(record, tier);
}

void fishing_gear_data::update_profile() {
    if (!metadata) return;
    id = tackle_key(metadata->name, tier_index);
    metadata_id = metadata->name;
    profile = &metadata->tier_list.at(tier_index);
}

void fishing_gear_data::load(const metadata_fishing_gear& record, int tier) {
    // Looked up first, so that a missing tier throws before any member has changed.
    health = record.tier_list.at(tier).max_health;
    metadata = &record;
    tier_index = tier;
    update_profile();
}

void fishing_gear_data::LOAD(const DATA_gear_fishing& saved) {
    *this = {};
    if (saved.EMPTY) return;

    const metadata_fishing_gear* record = FishingManager::instance->get_gear(saved.ID_METADATA);
    if (!record || !record->has_tier(saved.INDEX_TIER)) {
        log_warning("The tackle '" + tackle_key(saved.ID_METADATA, saved.INDEX_TIER) + "' is no longer made.");
        return;
    }
    *this = fishing_gear_data(*record, saved.INDEX_TIER);
    // Must follow the assignment, which has just set full health.
    health = saved.HEALTH;
}

void fishing_gear_data::load_metadata() {
    metadata = DataManager::instance->fishing_gear_dictionary.get(metadata_id);
    if (metadata)
        profile = &metadata->tier_list.at(tier_index);
    else
        log_warning("fishing_gear_data error: " + id + "DNE");
}

bool fishing_gear_data::deteriorate() {
    const float left = health - strike_wear(metadata->type);
    // With health 2 and wear 3, `left` is -1: 0 is stored and the result is false. Landing exactly
    // on 0 still returns true.
    health = std::max(left, 0.0f);
    return left >= 0;
}

std::string fishing_gear_data::get_title() const {
    if (!metadata) return {};
    if (profile->prefix.empty()) return brand_word(metadata->brand) + to_upper(metadata->title);
    return brand_word(metadata->brand) + to_upper(profile->prefix + " " + metadata->title + profile->postfix + " ");
}

bool fishing_gear_data::isEqual(const fishing_gear_data& other) const {
    // Compares the records by address, so both items must be bound to the same loaded catalogue.
    return metadata == other.metadata && tier_index == other.tier_index;
}

bool fishing_gear_data::holds(fishing_gear_type kind) const { return !isEmpty && metadata && metadata->type == kind; }

}  // namespace brinehold
