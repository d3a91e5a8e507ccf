// Every boat in the shop makes one whole trip from the first marina to the outer ground and back, earning in each way
// that it is bought for. With commercial gear it takes a load of one kind that suits it, and sets and hauls until the
// hold is full or the shift is over; with the rod it fishes the first spot for the shift. Then it comes home, sells,
// refuels and repairs.
#include <fmt/format.h>

#include <algorithm>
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
    /// As the table says it.
    std::string earns_by;
    /// None for the rod.
    std::string gear = "";
    std::string depth = "";
    int pieces = Errands::a_full_load;

    bool rod() const { return gear.empty(); }
};

/// In order of the boat's price. The boats that have only pots aboard all take the same pot, so that their hold, deck
/// and speed decide it; the others take the top tier of the kind that they are built for.
const Outfit outfits[] = {
    {puddle_jumper, "pots", "MASTER CRAB POT"},
    {puddle_jumper, "the rod"},
    {skipjack, "pots", "MASTER CRAB POT"},
    {skipjack, "the rod"},
    {sea_flea, "pots", "MASTER CRAB POT"},
    {sea_flea, "the rod"},
    {bluewater, "pots", "MASTER CRAB POT"},
    {bluewater, "the rod"},
    {sandpiper, "pots", "MASTER CRAB POT"},
    {sandpiper, "the rod"},
    {harbour_belle, "pot strings", "POT STRING"},
    {contessa, "pots", "MASTER CRAB POT"},
    {contessa, "the rod"},
    {admiral_quack, "pots", "MASTER CRAB POT"},
    {admiral_quack, "the rod"},
    {kittiwake, "gill nets", "DRIFT GILL NET", "TOP"},
    {marlin_queen, "pots", "MASTER CRAB POT"},
    {marlin_queen, "long lines", "OCEAN LONG LINE", "TOP"},
    {marlin_queen, "the rod"},
    {delta_rose, "gill nets", "DRIFT GILL NET", "TOP"},
    {delta_rose, "the rod"},
    {firecracker, "pots", "MASTER CRAB POT"},
    {firecracker, "the rod"},
    {good_turn, "pots", "MASTER CRAB POT"},
    {golden_hour, "long lines", "OCEAN LONG LINE", "TOP"},
    {golden_hour, "the rod"},
    {iron_widow, "pot strings", "LONG POT STRING"},
    {north_sovereign, "gill nets", "DRIFT GILL NET", "TOP"},
    {long_haul, "long lines", "OCEAN LONG LINE", "TOP"},
};

bool hold_is_full() { return read_boat().hold >= own_boat().fish_capacity; }

/// Returns what the tackle that the rod lacked at the start cost, in dollars.
float work_a_shift(NewGame& game, const Outfit& outfit) {
    game.bot.helm.leave_harbour();
    game.bot.helm.steer_to(outer_ground);
    const float end = game.minutes_played() + shift_minutes;
    float first_tackle = 0;
    if (outfit.rod()) {
        game.bot.helm.stop();
        game.bot.angler.take_up_rod();
        game.bot.angler.replace_lost_tackle();
        first_tackle = game.bot.angler.spent_on_tackle();
        while (game.minutes_played() < end && !hold_is_full()) game.bot.angler.catch_a_fish();
        game.bot.angler.put_rod_away();
    } else {
        while (game.minutes_played() < end && !hold_is_full())
            game.work_gear(outer_ground, outfit.depth, 60 * (end - game.minutes_played()));
    }
    game.bot.helm.return_to_harbour();
    return first_tackle;
}

std::string kind_of(const Model& boat) {
    std::string kind = boat.boat_class;
    std::ranges::replace(kind, '_', ' ');
    return kind;
}

void report_outfit(const Outfit& outfit, int seeds) {
    Sample minutes, pounds, takings, costs, hourly;
    NewGame::Purchase purchase;
    for (int seed = 1; seed <= seeds; ++seed) {
        NewGame game(seed);
        purchase = game.fit_out(outfit.boat, outfit.gear, outfit.pieces);
        const float start = game.minutes_played();
        const float first_tackle = work_a_shift(game, outfit);
        purchase.price += first_tackle;
        pounds.add(float(read_boat().hold));

        const Accounts trip = game.settle_up();
        // Tackle that breaks or is lost at sea is bought again there.
        const float spent = trip.costs + game.bot.angler.spent_on_tackle() - first_tackle;
        minutes.add(game.minutes_played() - start);
        takings.add(trip.takings);
        costs.add(spent);
        hourly.add(60 * (trip.takings - spent) / (game.minutes_played() - start));
    }
    const std::string aboard = outfit.rod() ? "one rod" : fmt::format("{} x {}", purchase.pieces, outfit.gear);
    fmt::print("| {} | {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {} |\n", outfit.boat.title,
               kind_of(outfit.boat), outfit.earns_by, aboard, purchase.price, minutes.median(), pounds.median(),
               takings.median(), costs.median(), hourly.cells(hourly.median(), 0));
    std::fflush(stdout);
}

}  // namespace

void report_boats(int seeds, const std::string& only, Slice slice) {
    fmt::print(
        "| boat | kind | earns by | aboard | price in all, $ | minutes | catch, lb | takings, $ |"
        " fuel, wear and tackle, $ | profit an hour, $ | least | most |\n"
        "|---|---|---|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    int row = 0;
    for (const Outfit& outfit : outfits)
        if (std::string_view(outfit.boat.title).find(only) != std::string::npos && slice.takes(row++))
            report_outfit(outfit, seeds);
}

}  // namespace brinehold
