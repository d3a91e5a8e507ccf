// Each working boat makes one whole trip from the first marina to the outer ground, with a load of gear that suits it:
// it sets and hauls until the hold is full or the shift is over, comes home, sells, refuels and repairs.
#include <fmt/format.h>

#include <cstdio>

#include "apps/balance/report.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "game/boat/boat.h"

namespace brinehold {

namespace {

constexpr float shift_minutes = 15;

struct Outfit {
    Model boat;
    std::string gear;
    int pieces = Errands::a_full_load;
    std::string depth = "";
};

/// In order of price.
const Outfit outfits[] = {
    {skipjack, "MASTER CRAB POT"},   {bluewater, "MASTER CRAB POT"},
    {harbour_belle, "POT STRING"},   {kittiwake, "DRIFT GILL NET", Errands::a_full_load, "TOP"},
    {iron_widow, "LONG POT STRING"}, {north_sovereign, "DRIFT GILL NET", Errands::a_full_load, "TOP"},
};

void work_a_shift(NewGame& game, const Outfit& outfit) {
    game.bot.helm.leave_harbour();
    game.bot.helm.steer_to(outer_ground);
    const float end = game.minutes_played() + shift_minutes;
    while (game.minutes_played() < end && read_boat().hold < own_boat().fish_capacity)
        game.work_gear(outer_ground, outfit.depth, 60 * (end - game.minutes_played()));
    game.bot.helm.return_to_harbour();
}

void report_outfit(const Outfit& outfit, int seeds) {
    Sample minutes, pounds, takings, costs, hourly;
    NewGame::Purchase purchase;
    for (int seed = 1; seed <= seeds; ++seed) {
        NewGame game(seed);
        purchase = game.fit_out(outfit.boat, outfit.gear, outfit.pieces);
        const float start = game.minutes_played();
        work_a_shift(game, outfit);
        pounds.add(float(read_boat().hold));

        const Accounts trip = game.settle_up();
        minutes.add(game.minutes_played() - start);
        takings.add(trip.takings);
        costs.add(trip.costs);
        hourly.add(60 * (trip.takings - trip.costs) / (game.minutes_played() - start));
    }
    fmt::print("| {} | {} x {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {} |\n", outfit.boat.title,
               purchase.pieces, outfit.gear, purchase.price, minutes.median(), pounds.median(), takings.median(),
               costs.median(), hourly.cells(hourly.median(), 0));
    std::fflush(stdout);
}

}  // namespace

void report_boats(int seeds, const std::string& only) {
    fmt::print(
        "| boat | gear | price in all, $ | minutes | catch, lb | takings, $ | fuel and wear, $ |"
        " profit an hour, $ | least | most |\n|---|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (const Outfit& outfit : outfits)
        if (std::string_view(outfit.boat.title).find(only) != std::string::npos) report_outfit(outfit, seeds);
}

}  // namespace brinehold
