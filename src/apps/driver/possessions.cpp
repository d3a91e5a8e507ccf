/*
 * Takes JSON snapshots of what the player owns in the running game and compares them. One snapshot
 * is built from the live state and another from the record each boat already carries; both pass
 * boats through the same clean-up, so they can be set side by side. The stocktake works on a
 * finished snapshot alone and reads it by key with at(), which throws if a key is missing, so
 * names and positions must agree between the two. The comparison takes any pair of the same kind
 * and returns text, which is empty when nothing differs.
 */
#include "apps/driver/possessions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/boat/boat.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/core/data_manager.h"
#include "game/core/zq.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/reward_card.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {
using nlohmann::json;

/// An emptied slot still names what it held, which a save need not bring back.
void forget_empty_slots(std::vector<DATA_profile_fishing>& profiles) {
    // The inner list holds addresses, so the reset reaches the profile itself and not a copy.
    for (DATA_profile_fishing& each : profiles) {
        for (auto* slot : {&each.GEAR_reel, &each.GEAR_rod, &each.GEAR_lure, &each.GEAR_line, &each.GEAR_flasher})
            if (slot->EMPTY) *slot = {};
    }
}

// Taken by value: the caller may pass a boat's own record, which must keep its place and berth.
json describe(DATA_boat boat) {
    boat.LOCATION_POSITION = Vec3{0};
    boat.BREAKDOWN_DISTANCE = 0;
    // A record keeps the last berth of a boat that has left it.
    if (boat.DEPLOYED || boat.STORED) {
        // A boat that is neither deployed nor stored keeps both fields, so a change of berth still
        // shows as a difference.
        boat.LOCATION_ID.clear();
        boat.LOCATION_INDEX = 0;
    }
    forget_empty_slots(boat.PROFILE);
    return json::parse(to_save_json(boat));
}

// A missing entry reads as null and starts at 1, and a null `counts` turns into an object on first
// use. Counting "a" twice gives 1, then 2.
void count(json& counts, const std::string& thing) {
    counts[thing] = counts[thing].is_null() ? 1 : int(counts[thing]) + 1;
}

/// Commercial experience, levelled up as the game does, with a chest for each level.
void add_exp(PlayerState& player, int value) {
    const exp_manager& manager = *exp_manager::instance;
    // The fill is only planned here, from no less than 0 experience; the lines below apply it. Two
    // level-up steps add two basic chests.
    const exp_fill fill = plan_exp_fill(player.level, std::max(player.exp, 0), value,
                                        [&](int level) { return manager.cap_of_level(false, level); });
    player.chest_basic_count += int(fill.level_up_steps.size());
    player.level = fill.end_level;
    player.exp = fill.end_exp;
}

/// The player as they will be once the cards that are still to pay have been tapped: a card that waits counts as what
/// it pays, and a card that is lost as a loss.
PlayerState with_cards_paid(const PlayerState& player) {
    // All payments go to this copy, so looking at the possessions never pays a card in the game.
    PlayerState paid = player;
    if (!ui_hud::instance) return paid;
    for (const RewardCard& card : ui_hud::instance->info_stripe->unpaid()) {
        paid.cash += float(card.cash);
        paid.cash_sport_fishing += float(card.fish_bucks);
        paid.gold += card.gold;
        paid.auto_soaks_remaining += card.blue_chips;
        if (card.reward_step) step_reward_track(paid);
        // Each card starts from the level and experience that the card before it left.
        add_exp(paid, card.exp);
    }
    return paid;
}

// Tackle on the boat's spots goes into the `tackle` tally shared by the whole fleet, not into the
// boat's own stock, so a lure that moves from one boat to another leaves the total as it was.
json take_stock_of_boat(const json& boat, json& tackle) {
    json stock;
    for (const char* key : {"ID", "TOTAL_LEVEL", "STORED", "GEAR_TRAP", "GEAR_RIGS", "GEAR_ENGINE", "GEAR_EXTRA"})
        stock[key] = boat.at(key);
    // Only the ID and INDEX make the key, such as "X_2", so wear does not count as a change.
    const auto count_gear = [&](const json& gear) {
        count(stock["gear"], fmt::format("{}_{}", std::string(gear.at("ID")), int(gear.at("INDEX"))));
    };
    for (const json& gear : boat.at("GEAR")) count_gear(gear);
    for (const json& pin : boat.at("PIN")) count_gear(pin.at("GEAR_DATA"));
    // A stack that is down to 0 gets no entry and so equals one that is gone.
    for (const json& stack : boat.at("FISH"))
        if (stack.at("VALUE") > 0) stock["hold"][std::string(stack.at("ID"))] = stack.at("VALUE");
    for (const json& spot : boat.at("PROFILE")) {
        stock["spots"].push_back({spot.at("LOCKED"), spot.at("DOWNRIGGER")});
        // Iterating a JSON object yields its values; plain ones such as LOCKED are passed over.
        for (const json& slot : spot)
            if (slot.is_object() && !slot.at("EMPTY")) count(tackle, slot.at("ID"));
    }
    return stock;
}
}  // namespace

json possessions() {
    const PlayerState player = with_cards_paid(*SaveManager::instance);
    BRINEHOLD_PLAYER_DATA record;
    record.SAVE();
    // What an inactive contract last held is dropped, as with emptied tackle.
    for (DATA_contract& slot : record.ref_CONTRACT)
        if (!slot.ACTIVE) slot = {};
    forget_empty_slots(record.ref_PROFILE_FISHING);

    json all = json::parse(to_save_json(record));
    all["player"] = json::parse(to_save_json<PlayerState>(player));
    // `stocktake` reads the first two by position, so a new counter belongs at the end.
    all["counts"] = {player.exp, player.exp_sport_fishing, player.sale_count, player.weekly_reward_count};
    // The boat's ID is given only while its claim is on; otherwise a leftover ID would show as a
    // difference.
    all["chests"] = {{"pro", player.chest_pro_count},
                     {"elite", player.chest_elite_count},
                     {"won_boat", player.claim_exclusive_boat ? player.claim_exclusive_boat_id : ""}};
    // Set even with no boats, because `stocktake` requires the key.
    all["boats"] = json::array();
    for (const auto& owned : DataManager::instance->owned_boats) {
        DATA_boat boat;
        // Saved into a fresh local record, so that VAR_data still tells what `boats_as_last_saved`
        // is asked for.
        boat.SAVE(*owned);
        all["boats"].push_back(describe(boat));
    }
    for (const log_entry& day : CareerManager::instance->journal_list)
        all["journal"].push_back({day.date.text(), day.logs});
    return all;
}

json boats_as_last_saved() {
    json boats = json::array();
    for (const auto& owned : DataManager::instance->owned_boats) boats.push_back(describe(*owned->VAR_data));
    return boats;
}

json stocktake(const json& possessions) {
    json stock;
    for (const char* key : {"cash", "cash_sport_fishing", "gold", "auto_soaks_remaining", "chest_basic_count", "level",
                            "level_sport_fishing"})
        stock["wallet"][key] = possessions.at("player").at(key);
    // Experience within each level, as `possessions` counts it.
    stock["wallet"]["exp"] = possessions.at("counts").at(0);
    stock["wallet"]["exp_sport_fishing"] = possessions.at("counts").at(1);
    // Keyed by sale index and not by position, so losing one boat does not shift the entries of
    // the others.
    for (const json& boat : possessions.at("boats"))
        stock["boats"][boat.at("SALE_INDEX").dump()] = take_stock_of_boat(boat, stock["tackle"]);
    for (const json& item : possessions.at("ref_GEAR_FISHING")) count(stock["tackle"], item.at("ID"));
    // A bait of which none is left is the same as one never bought: a start lists every bait, at nought.
    for (const json& bait : possessions.at("ref_BAIT"))
        if (bait.at("VALUE") != 0) stock["bait"][std::string(bait.at("ID"))] = bait.at("VALUE");
    for (const json& place : possessions.at("ref_MARINA"))
        stock["marinas"][std::string(place.at("ID"))] = {place.at("LOCKED"), place.at("BP_LOCK")};
    stock["flags"] = possessions.at("ref_FLAG");
    stock["chests"] = possessions.at("chests");
    return stock;
}

std::string differences(const json& before, const json& after) {
    std::string lines;
    for (const auto& change : json::diff(before, after)) {
        const std::string path = change["path"];
        // An added path has nothing in `before` to look up, and a removal carries no value; either
        // side then prints as null.
        const json was = change["op"] == "add" ? nullptr : before[json::json_pointer(path)];
        const json is = change.value("value", json());
        // Fuel going from 200 to 191 passes, while gold going from 3 to 4 gives a line ending in
        // "3 became 4". A number that turns into null is reported however small it was.
        const float tolerance = path.ends_with("FUEL_CAPACITY") ? 10 : 0.002f;
        if (was.is_number() && is.is_number() && std::abs(was.get<float>() - is.get<float>()) <= tolerance) continue;
        lines += path + ": " + was.dump() + " became " + is.dump() + "\n";
    }
    return lines;
}

}  // namespace brinehold
