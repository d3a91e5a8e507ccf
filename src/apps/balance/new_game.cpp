/*
 * Runs a seeded game in which a bot buys a boat and gear, works the gear and settles the accounts
 * of a trip. Gear must be aboard before it can be worked, since the first piece decides between
 * towing and soaking. Times come from the game's clock, and gear costs are running totals from
 * which settling takes the trip's share.
 */
#include "apps/balance/new_game.h"

#include <algorithm>
#include <utility>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "game/boat/boat.h"
#include "game/core/data_manager.h"

namespace brinehold {

float gear_repair_bill() {
    int bill = 0;
    for (const GearPtr& item : own_boat().gear_inventory) bill += item->calculate_repair_cost();
    return float(bill);
}

NewGame::NewGame(int seed) : player(files, {.seed = std::uint64_t(seed)}) {
    player.start();
    bot.errands.go_to_the_berth();
}

// The constructor sets only the seed, so the game starts at the default time subtracted here.
float NewGame::minutes_played() { return (player.clock().now() - DriverOptions{}.now).total_minutes(); }

NewGame::Purchase NewGame::fit_out(Model boat, const std::string& gear, int pieces) {
    set_state("cash", "1000000");
    set_state("gold", "100000");
    set_state("level", "40");
    for (const Ref<brinehold::boat>& model : DataManager::instance->exclusive_boat_list)
        if (model->title == boat.title) {
            set_state("claim_exclusive_boat", "1");
            set_state("claim_exclusive_boat_id", model->object().name);
        }
    bot.errands.buy_boat(boat.boat_class, boat.title);
    // Taken after the boat is bought, so the boat counts at its list price and only the gear by
    // the cash it took. A $20,000 boat, with cash then falling from $980,000 to $974,000, comes to
    // $26,000.
    const float purse = cash_in_hand();
    const int bought = gear.empty() ? 0 : bot.errands.buy_gear(gear, pieces);
    return {bought, float(own_boat().list_price()) + purse - cash_in_hand()};
}

void NewGame::work_gear(Vec2 ground, const std::string& depth, float tow_seconds) {
    const gear_type type = own_boat().gear_inventory.at(0)->metadata_gear->type;
    if (type == gear_type::net || type == gear_type::dredge) return bot.deck.tow(ground, depth, tow_seconds);
    bot.deck.set_gear(ground, depth);
    bot.helm.stop();
    // Skips the rest of the soak. The floor of zero keeps the clock from being turned back.
    player.clock().advance(TimeSpan::from_seconds(std::max(bot.deck.soak_left(), 0.0f)));
    bot.deck.haul_gear();
}

Accounts NewGame::settle_up() {
    const float takings = bot.errands.sell_catch();
    const Errands::Bill bill = bot.errands.service_boat();
    const float gear_costs = gear_repair_bill() + bot.deck.spent_on_bait();
    // With running gear costs of $30 and then $50, the first trip is charged $30 and the second
    // $20.
    return {takings, bill.fuel + bill.hull + gear_costs - std::exchange(gear_costs_reckoned_, gear_costs)};
}

}  // namespace brinehold
