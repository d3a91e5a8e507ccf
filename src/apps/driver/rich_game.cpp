/*
 * Fills the live game with random belongings, saves it and starts it again from there. Money,
 * tackle and fish records come first and stand apart from each other; the boats need berths, so
 * the marinas are opened before them. Each boat is given a berth, fitted out and worn down, then
 * either keeps the berth or is moved out to sea, and is saved once its place is settled. A dinghy
 * can be stowed only after that, since it needs a boat that is already at sea.
 */
#include "apps/driver/rich_game.h"

#include <algorithm>

#include "apps/driver/driver.h"
#include "apps/driver/shortcuts.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/aquarium_data.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_manager.h"
#include "stage/fishing/starter_kit.h"

namespace brinehold {

namespace {
/// Chart x and z of the first boat at sea, and from each to the next.
constexpr Vec2 anchorage{1500, -400}, spacing{0, 90};

// Each call uses up a draw from the shared generator, so adding, removing or moving one changes
// what the same seed gives from there on.
bool chance(float probability) { return rng().value() < probability; }

void fill_the_wallet() {
    SaveManager& player = *SaveManager::instance;
    player.cash = 4'000'000;
    player.cash_sport_fishing = 200'000;
    player.gold = 20'000;
    player.auto_soaks_remaining = 500;
    player.level = player.level_sport_fishing = 50;
    player.chest_basic_count = player.chest_pro_count = player.chest_elite_count = 3;
    player.drone_unlocked = chance(0.5f);
    player.claim_exclusive_boat = chance(0.5f);
    // The boat is drawn only when there is a claim, so the flag also shifts the draws that follow.
    if (player.claim_exclusive_boat)
        player.claim_exclusive_boat_id = rng().pick(DataManager::instance->exclusive_boat_list)->id;
}

void fill_the_tacklebox() {
    FishingManager& fishing = *FishingManager::instance;
    for (const auto& [name, record] : fishing.gear_dictionary) {
        // Stops at the first tier that the record lacks, and each tier is drawn for separately, so
        // an item may be owned at tiers 0 and 2 but not 1.
        for (int tier = 0; record->has_tier(tier); ++tier) {
            if (!chance(0.5f)) continue;
            const auto item = std::make_shared<fishing_gear_data>(*record, tier);
            // Bait is added by amount and other tackle as single items; a downrigger goes into
            // neither store.
            if (record->type == fishing_gear_type::bait)
                fishing.add_bait(*item, rng().range(1, 10));
            else if (record->type != fishing_gear_type::downrigger)
                fishing.store_gear(item);
        }
    }
}

/// Some tackle of a kind, at its first tier.
fishing_gear_data any_tackle(fishing_gear_type type) {
    // A copy of the list, because erasing from the original would remove the records from the
    // game's own data.
    std::vector<metadata_fishing_gear*> kind = DataManager::instance->fishing_gear_list;
    std::erase_if(kind, [&](const metadata_fishing_gear* record) { return record->type != type; });
    return fishing_gear_data(*rng().pick(kind));
}

/// The title of some tackle of a kind, as a record keeps it.
std::string any_title(fishing_gear_type type) { return any_tackle(type).get_title(); }

/// Records of some species, each sized from its size table and landed on one of the last few weeks' days.
void fill_the_aquarium() {
    using enum fish_distribution_type;
    // Read once, so that all the records count back from the same day.
    const DateTime today = now();
    for (auto& [id, record] : FishingManager::instance->aquarium_dictionary) {
        const metadata* species = DataManager::instance->fish_dictionary.get(id);
        // The draw comes last, so species without a profile use none up.
        if (!species || !species->profile || !chance(0.3f)) continue;
        const float draw = rng().value();
        // One draw settles the band: 0.03 gives a legend, 0.10 a trophy, and 0.15 or more a second
        // draw among the lower numbers. This and the `>= trophy` below rely on the order of the
        // enum's values.
        const fish_distribution_type band = draw < 0.05f   ? legend
                                            : draw < 0.15f ? trophy
                                                           : fish_distribution_type(rng().range(0, int(trophy)));
        const fish_measure size = species->measure(band, rng().value());
        // Replaces the whole record, so fields not named here fall back to their defaults. The
        // braces are evaluated in order, which keeps the draws for reel, rod, lure, line and day
        // in a fixed sequence.
        record = {.fish_id = id,
                  .discovered = true,
                  .trophy = band >= trophy,
                  .legend = band == legend,
                  .weight = size.weight,
                  .length = size.length,
                  .reel_id = any_title(fishing_gear_type::reel),
                  .rod_id = any_title(fishing_gear_type::rod),
                  .lure_id = any_title(fishing_gear_type::lure),
                  .line_id = any_title(fishing_gear_type::line),
                  .date = today.add_days(-float(rng().range(0, 40))).long_date()};
    }
}

/// Returns the berths that are built. The ports, and a berth here and there, are left to be bought.
Refs<boat_point> buy_the_marinas() {
    Refs<boat_point> built;
    for (const Ref<marina> place : DataManager::instance->marina_list) {
        place->locked = false;
        for (const Ref<boat_point> berth : place->boat_points) {
            // The last berth of each place keeps the state it had, and joins the list only if it
            // was already open.
            if (berth != place->boat_points.back()) berth->locked = false;
            if (!berth->locked) built.push_back(berth);
        }
    }
    return built;
}

TacklePtr any_hook() { return std::make_shared<fishing_gear_data>(any_tackle(fishing_gear_type::hook)); }

void fit_out(boat& owned) {
    // Unlocks the slot in any case, but leaves alone one that is already equipped.
    const auto fit = [&](const GearPtr& slot) {
        slot->unlocked = true;
        if (!slot->equipped) owned.equip(slot);
    };
    if (!owned.rigs.empty()) fit(rng().pick(owned.rigs));
    for (const GearPtr& slot : owned.extras)
        if (chance(0.7f)) fit(slot);
    // The tests run left to right: a trap is added only if it fits, and its slot is unlocked only
    // once adding it has succeeded.
    for (const GearPtr& slot : owned.traps)
        if (slot->tier_index == 0 && owned.equipment_fit(*slot) && owned.add_gear(*slot)) slot->unlocked = true;
    for (const ProfilePtr& spot : owned.fishing_spots) {
        // Stopping here, not skipping, keeps the open spots in one run from the first: the second
        // opens with a chance of 0.6, the third with 0.36.
        if (spot != owned.fishing_spots.front() && chance(0.4f)) break;
        spot->locked = false;
        fit_starter_kit(*spot);
        // Set after the starter kit, so the hook is what the spot ends up with.
        if (chance(0.4f)) spot->data_lure = any_hook();
    }
}

/// Some boats are about to break down, run dry or sink.
void put_to_work(boat& owned) {
    // The number of stacks is drawn once, as the loop starts. In the amount, the added 2 keeps the
    // upper bound above 1 even for a tiny hold; a capacity of 40 gives a bound of 12.
    for (int stacks = rng().range(0, 4); stacks > 0; --stacks)
        owned.add_fish(*rng().pick(DataManager::instance->fish_list), rng().range(1, 2 + owned.fish_capacity / 4),
                       false);
    for (const GearPtr& gear : owned.gear_inventory) gear->health = rng().range(0.01f, 1.0f);
    owned.current_hull_health = rng().range(0.5f, 1.0f);
    if (chance(0.3f)) owned.breakdown_distance = 30;
    // Scales the fuel that the boat already has: 200 becomes 0.06 in one case out of ten,
    // otherwise 100 to 200. A sailing boat makes neither draw.
    if (!owned.sail_powered) owned.current_fuel_capacity *= chance(0.1f) ? 0.0003f : rng().range(0.5f, 1.0f);
    // Must follow the ordinary hull draw above, which would otherwise overwrite it.
    if (chance(0.1f)) owned.current_hull_health = 0.0001f;
}

void leave_at_sea(boat& owned, Vec2 place) {
    // Unlinks both sides, the boat from its berth and the berth from its boat, so the boat must
    // still be in a berth when this is called.
    std::exchange(owned.boat_point, nullptr)->boat = nullptr;
    owned.deployed = true;
    owned.object().set_position(GameManager::instance->point_of_origin->to_world({place.x, 0, place.y}));
}

/// It is hung there as the game starts.
void stow_a_dinghy() {
    const Refs<boat>& fleet = DataManager::instance->owned_boats;
    const auto dinghy = std::ranges::find_if(fleet, [](Ref<boat> owned) { return owned->dinghy; });
    const auto mother =
        std::ranges::find_if(fleet, [](Ref<boat> owned) { return owned->deployed && owned->davit_rig; });
    // Without both a dinghy and a deployed boat with a davit rig, nothing changes.
    if (dinghy == fleet.end() || mother == fleet.end()) return;
    (*dinghy)->stored = true;
    (*dinghy)->deployed = false;
    (*dinghy)->parent_sale_index = (*mother)->sale_index;
    // The dinghy was already saved as deployed when it was handed out, so its record has to be
    // written again.
    SaveManager::instance->save_boat(**dinghy);
}
}  // namespace

void make_rich(Driver& driver) {
    DataManager& data = *DataManager::instance;
    // Checked before anything is touched, so a refused game stays as it was.
    if (!data.owned_boats.empty()) throw DriveError("only a game without boats can be made rich");
    fill_the_wallet();
    fill_the_tacklebox();
    fill_the_aquarium();

    Refs<boat_point> berths = buy_the_marinas();
    Vec2 place = anchorage;
    for (const Ref<boat> model : data.boat_list) {
        // The berth stays in the list until the boat is known to remain there, so one left for the
        // sea can be drawn again.
        const Ref<boat_point> berth = rng().pick(berths);
        boat& owned = give_boat(*model, *berth);
        fit_out(owned);
        put_to_work(owned);
        // Dinghies go to sea without a draw. The place moves on before it is used, so the first
        // boat out lies at 1500, -310 and the second at 1500, -220, and boats that stay in their
        // berths leave no gap.
        if (owned.dinghy || owned.super_dinghy || chance(owned.davit_rig ? 0.8f : 0.4f))
            leave_at_sea(owned, place += spacing);
        else
            std::erase(berths, berth);
        owned.deactivate();
        SaveManager::instance->save_boat(owned);
    }
    if (chance(0.6f)) stow_a_dinghy();
    // The boats, the progress and the commit all have to come before the start, or the new run
    // would begin without them.
    SaveManager::instance->save_progress();
    driver.commit_saves();
    driver.start();
}

}  // namespace brinehold
