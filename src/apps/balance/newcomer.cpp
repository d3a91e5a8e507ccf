// A newcomer buys the starter boat and a full load of the cheapest pots, and repeats one plain trip: out to the home
// ground, pots down, the rod while they soak, pots up, home, sell, refuel and repair. No chest is opened, no contract
// taken and no gold spent.
#include <fmt/format.h>

#include "apps/balance/report.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "game/boat/boat.h"
#include "game/core/data_manager.h"

namespace brinehold {

namespace {

/// The next boat in the starter's class. The dinghies cost less, but are no step up.
const std::string second_boat = "bluewater";
constexpr float longest_career_minutes = 240;

struct Figures {
    Sample first_fish, first_sale, second_boat, bite_wait, fish_lost;
    Sample trip_minutes, takings, costs, takings_to_costs;
};

void make_a_trip(Bot& bot) {
    bot.helm.leave_harbour();
    bot.deck.set_gear(Bot::home_ground);
    bot.helm.stop();
    bot.angler.take_up_rod();
    do bot.angler.catch_a_fish();
    while (bot.deck.soak_left() > 0);
    bot.angler.put_rod_away();
    bot.deck.haul_gear();
    bot.helm.return_to_harbour();
}

bool can_buy(const std::string& model_id) {
    const boat& model = *DataManager::instance->boat_dictionary.at(model_id);
    return cash_in_hand() - gear_repair_bill() >= float(model.cash_value) &&
           std::stoi(get_state("level")) >= model.level_requirement;
}

void play_career(int seed, Figures& figures) {
    NewGame game(seed);
    game.bot.errands.buy_boat("fishing");
    game.bot.errands.buy_gear("CRAB POT", Errands::a_full_load);

    for (bool first = true; !can_buy(second_boat); first = false) {
        const float start = game.minutes_played();
        if (start > longest_career_minutes) throw DriveError(fmt::format("seed {} never affords a second boat", seed));
        make_a_trip(game.bot);
        const Accounts trip = game.settle_up();
        if (first) figures.first_sale.add(game.minutes_played());
        figures.trip_minutes.add(game.minutes_played() - start);
        figures.takings.add(trip.takings);
        figures.costs.add(trip.costs);
        figures.takings_to_costs.add(trip.takings / trip.costs);
    }
    figures.second_boat.add(game.minutes_played());

    const RodHand::Log& log = game.bot.angler.log();
    figures.first_fish.add(log.landings.at(0) / 60);
    figures.bite_wait.add(Sample{log.waits}.mean());
    figures.fish_lost.add(100 * float(log.fish_lost) / float(log.waits.size()));
}

}  // namespace

void report_newcomer(int seeds) {
    Figures figures;
    for (int seed = 1; seed <= seeds; ++seed) play_career(seed, figures);

    fmt::print("| | aim | median | least | most |\n|---|---|--:|--:|--:|\n");
    const auto row = [](const char* name, const char* aim, const Sample& sample, int decimals) {
        fmt::print("| {} | {} | {} |\n", name, aim, sample.cells(sample.median(), decimals));
    };
    row("first fish landed, minutes", "5 or less", figures.first_fish, 1);
    row("first catch sold, minutes", "12 or less", figures.first_sale, 1);
    row("a game's mean wait for a bite, seconds", "30 or less", figures.bite_wait, 1);
    row("hooked fish lost, %", "", figures.fish_lost, 0);
    row("a trip's length, minutes", "", figures.trip_minutes, 1);
    row("a trip's takings, $", "", figures.takings, 0);
    row("a trip's fuel and wear, $", "", figures.costs, 0);
    row("takings for each $ of fuel and wear", "well over 1", figures.takings_to_costs, 1);
    row("second boat affordable, minutes", "120 or less", figures.second_boat, 0);
}

}  // namespace brinehold
