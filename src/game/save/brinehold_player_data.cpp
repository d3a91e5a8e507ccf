/*
 * Copies the player's progress between the live managers and plain records. SAVE empties the
 * record and fills it in three steps; LOAD runs the matching three steps the other way. Entries
 * are matched either by id or by their position in a list, and the second holds only while the
 * live list keeps the order it had at saving. The managers and the HUD must be set up before LOAD,
 * which writes into the objects they already hold.
 */
#include "game/save/brinehold_player_data.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/material_flag.h"
#include "game/boat/waypoint.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"

namespace brinehold {
namespace {

// The cast turns a negative index into a huge one, so -1 fails the range check too. Both indexes
// are positions: reordering fish_zones or one of its lists would send saved counts to other zones.
Ref<zone> find_zone(const DATA_fish_population& saved) {
    const auto& areas = ZoneManager::instance->fish_zones;
    if (size_t(saved.INDEX_area) >= areas.size()) return nullptr;
    const Refs<zone>& zones = areas.entry(size_t(saved.INDEX_area)).second;
    return size_t(saved.INDEX_zone) < zones.size() ? zones[size_t(saved.INDEX_zone)] : nullptr;
}

}  // namespace

DATA_contract_order::DATA_contract_order(const order& wanted)
    : ID(wanted.metadata->id), QUANTITY(wanted.total_quantity), QUANTITY_CURRENT(wanted.current_quantity) {}

DATA_contract::DATA_contract(const contract& slot)
    : ACTIVE(slot.is_active),
      ID_marina(slot.marina ? slot.marina->object().name : ""),
      EXP(slot.reward_exp),
      CASH(slot.reward_cash) {
    for (const auto& [species, wanted] : slot.order_dictionary) ref_ORDER.emplace_back(*wanted);
}

// The slot is replaced only by a contract with something left to deliver. Orders at 5 of 5 and 2
// of 4 make it active; 5 of 5 alone leaves the slot as it was.
void DATA_contract::LOAD(ContractPtr& slot) const {
    if (!ACTIVE) return;
    auto loaded = std::make_shared<contract>();
    loaded->marina = DataManager::instance->marina_dictionary.get(ID_marina);
    loaded->reward_exp = EXP;
    loaded->reward_cash = CASH;
    for (const DATA_contract_order& saved : ref_ORDER) {
        metadata* species = DataManager::instance->fish_dictionary.get(saved.ID);
        if (!species || saved.QUANTITY <= 0) continue;
        // std::clamp needs a lower bound no higher than the upper one, which the check above
        // ensures. A saved 9 of 5 becomes 5 of 5.
        const int delivered = std::clamp(saved.QUANTITY_CURRENT, 0, saved.QUANTITY);
        loaded->add_order(std::make_shared<order>(order{species, saved.QUANTITY, delivered}));
        if (delivered < saved.QUANTITY) loaded->is_active = true;
    }
    if (loaded->is_active) slot = loaded;
}

DATA_waypoint::DATA_waypoint(int index) {
    const Ref<waypoint> marker = ui_hud::instance->map_menu->waypoints.at(size_t(index));
    // A slot without a marker still yields a record, left at its defaults, so that the later slots
    // keep their positions.
    if (!marker) return;
    is_enabled = true;
    // The pin's place, because the beacon itself is drawn nearer to the camera than it is.
    location = GameManager::instance->pins->to_local(marker->pin->object().position());
}

DATA_marina::DATA_marina(const marina& place) : ID(place.object().name), LOCKED(place.locked) {
    for (const auto& [species, price] : place.market_prices) PRICE.push_back({species, price});
    for (const auto& berth : place.boat_points) BP_LOCK.push_back(berth->locked);
}

void DATA_marina::LOAD() const {
    const Ref<marina> place = DataManager::instance->marina_dictionary.get(ID);
    if (!place) return;
    place->locked = LOCKED;
    // With 3 saved berths and 5 present, the first 3 are set and the last 2 keep their locks.
    for (size_t i = 0; i < std::min(BP_LOCK.size(), place->boat_points.size()); ++i) {
        place->boat_points[i]->locked = BP_LOCK[i];
    }
    for (const DATA_metric& price : PRICE) {
        // The check keeps operator[] from adding a price for a fish the game does not know.
        if (DataManager::instance->fish_dictionary.contains(price.ID)) place->market_prices[price.ID] = price.VALUE;
    }
}

// The steps append to their lists, so without the reset a second SAVE would hold the entries
// twice.
void BRINEHOLD_PLAYER_DATA::SAVE() {
    *this = {};
    save_world();
    save_career();
    save_tackle();
}

void BRINEHOLD_PLAYER_DATA::LOAD() const {
    load_world();
    load_career();
    load_tackle();
}

// Gives null for an unknown id. The pointer leads into ref_MARINA, so it must not be kept across a
// SAVE, which rebuilds that list.
DATA_marina* BRINEHOLD_PLAYER_DATA::find_marina(const std::string& id) {
    const auto found = std::ranges::find(ref_MARINA, id, &DATA_marina::ID);
    return found == ref_MARINA.end() ? nullptr : &*found;
}

void BRINEHOLD_PLAYER_DATA::save_world() {
    for (int slot = 0; slot < map_menu::waypoint_slots; ++slot) ref_WAYPOINT.emplace_back(slot);
    // The counters follow the order by which find_zone looks entries up: the third zone of the
    // second species is saved as area 1, zone 2.
    int area = 0;
    for (const auto& [species, zones] : ZoneManager::instance->fish_zones) {
        int index = 0;
        for (const auto& ground : zones) ref_POPULATION.push_back({area, index++, ground->current_amount});
        ++area;
    }
    for (const auto& place : DataManager::instance->marinas_and_ports()) ref_MARINA.emplace_back(*place);
    for (const material_flag& flag : ui_hud::instance->flags) ref_FLAG.push_back(flag.unlocked);
}

void BRINEHOLD_PLAYER_DATA::load_world() const {
    ui_hud& hud = *ui_hud::instance;
    for (size_t slot = 0; slot < std::min(ref_WAYPOINT.size(), hud.map_menu->waypoints.size()); ++slot) {
        if (ref_WAYPOINT[slot].is_enabled) hud.map_menu->place_waypoint(ref_WAYPOINT[slot].location);
    }
    for (const DATA_fish_population& saved : ref_POPULATION) {
        if (const auto ground = find_zone(saved)) ground->current_amount = std::max(saved.COUNT, 0);
    }
    for (const DATA_marina& saved : ref_MARINA) saved.LOAD();
    for (size_t i = 0; i < std::min(ref_FLAG.size(), hud.flags.size()); ++i) hud.flags[i].unlocked = ref_FLAG[i];
}

void BRINEHOLD_PLAYER_DATA::save_career() {
    CareerManager& career = *CareerManager::instance;
    // Inactive contracts are saved as well, so that positions match on loading. The double
    // dereference needs a contract in every slot; DATA_contract::LOAD keeps to this by never
    // storing null.
    for (const ContractPtr* slot : career.contract_slots()) ref_CONTRACT.emplace_back(**slot);
    for (const auto& [id, counted] : career.metric_dictionary) ref_METRIC.push_back({id, counted.value});
    // Achievements and discoveries are stored as 1 or 0 and read back as value > 0.
    for (const auto& [id, unlocked] : career.achievement_dictionary) ref_ACHIEVEMENT.push_back({id, float(unlocked)});
    for (const auto& [id, sight] : career.discovery_dictionary) ref_DISCOVERY.push_back({id, float(sight->discovered)});
}

void BRINEHOLD_PLAYER_DATA::load_career() const {
    CareerManager& career = *CareerManager::instance;
    const auto slots = career.contract_slots();
    for (size_t i = 0; i < std::min(ref_CONTRACT.size(), slots.size()); ++i) ref_CONTRACT[i].LOAD(*slots[i]);
    for (const auto& [id, value] : ref_METRIC) {
        // An unknown id gives null and is skipped, so an old save does not bring back an entry
        // that the game has dropped.
        if (metric* counted = career.metric_dictionary.find(id)) counted->value = value;
    }
    for (const auto& [id, value] : ref_ACHIEVEMENT) {
        if (bool* unlocked = career.achievement_dictionary.find(id)) *unlocked = value > 0;
    }
    for (const auto& [id, value] : ref_DISCOVERY) {
        if (const auto sight = career.discovery_dictionary.get(id)) sight->discovered = value > 0;
    }
}

void BRINEHOLD_PLAYER_DATA::save_tackle() {
    FishingManager& fishing = *FishingManager::instance;
    // The key is not saved, since load_tackle finds the list again from the item's own id.
    for (const auto& [key, items] : fishing.gear_inventory) {
        for (const TacklePtr& item : items) ref_GEAR_FISHING.emplace_back(*item);
    }
    for (const auto& [key, count] : fishing.bait_inventory) ref_BAIT.push_back({key, float(count)});
    for (const auto& [species, record] : fishing.aquarium_dictionary) ref_AQUARIUM.push_back(record);
    for (int i = 0; i < FishingManager::loadout_count; ++i) {
        ref_PROFILE_FISHING.emplace_back(*fishing.loadout(i)).LOCKED = !fishing.loadout_unlocked(i);
    }
}

void BRINEHOLD_PLAYER_DATA::load_tackle() const {
    FishingManager& fishing = *FishingManager::instance;
    for (const DATA_gear_fishing& saved : ref_GEAR_FISHING) {
        const metadata_fishing_gear* record = fishing.get_gear(saved.ID_METADATA);
        if (!record || !record->has_tier(saved.INDEX_TIER)) continue;
        // Whatever EMPTY says: an item marked empty could be sold without ever leaving the tacklebox.
        auto item = std::make_shared<fishing_gear_data>(*record, saved.INDEX_TIER);
        item->health = saved.HEALTH;
        // The item is appended, so this expects a tacklebox that does not hold the saved gear yet.
        // An item whose id has no list is left out.
        if (auto* items = fishing.gear_inventory.find(item->id)) items->push_back(item);
    }
    // Saved counts replace the present ones instead of adding to them.
    for (const DATA_metric& saved : ref_BAIT) fishing.bait_inventory[saved.ID] = saved.count();
    for (const aquarium_data& saved : ref_AQUARIUM) {
        if (aquarium_data* record = fishing.aquarium_dictionary.find(saved.fish_id)) record->LOAD(saved);
    }
    for (int i = 0; i < std::min(int(ref_PROFILE_FISHING.size()), FishingManager::loadout_count); ++i) {
        const DATA_profile_fishing& saved = ref_PROFILE_FISHING[size_t(i)];
        fishing.loadout_unlocked(i) = !saved.LOCKED;
        saved.LOAD(*fishing.loadout(i));
    }
}

}  // namespace brinehold
