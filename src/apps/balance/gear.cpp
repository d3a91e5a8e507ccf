// One piece of each tier of each kind of gear is fished once on a ground that suits it, without a sonar, so it finds a
// hotspot only by luck. The boat is put on the ground, and the catch is valued at average prices.
#include <fmt/format.h>

#include <cstdio>
#include <vector>

#include "apps/balance/report.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "game/boat/boat.h"
#include "game/core/metadata.h"

namespace brinehold {

namespace {

struct Kind {
    // Also the full name of the cheapest tier. A prefix and a space go before it for the others,
    // as in "STURDY CRAB POT".
    std::string title;
    /// The prefixes of the dearer tiers.
    std::vector<std::string> tiers;
    Model boat;
    Vec2 ground = outer_ground;
    std::string depth = "";
};

// The entries are filled in by position, so a kind that needs a depth has to spell out its ground
// too, even where that is the default.
std::vector<Kind> kinds_of_gear() {
    constexpr Vec2 king_crab_ground{15000, -21500}, scallop_ground{8100, 7100};
    return {
        {"CRAB POT", {"STURDY", "MASTER"}, skipjack},
        {"PRAWN POT", {"STURDY"}, skipjack},
        {"LOBSTER POT", {"STURDY", "MASTER"}, skipjack},
        {"KING CRAB POT", {"HEAVY"}, harbour_belle, king_crab_ground},
        {"POT STRING", {"LONG"}, harbour_belle},
        {"GILL NET", {"DEEP", "DRIFT"}, kittiwake, outer_ground, "TOP"},
        {"LONG LINE", {"OFFSHORE", "OCEAN"}, kittiwake, outer_ground, "TOP"},
        {"SHRIMP TRAWL", {"WIDE", "OFFSHORE"}, kittiwake, outer_ground, "BOTTOM"},
        {"OTTER TRAWL", {"WIDE", "OFFSHORE"}, kittiwake, outer_ground, "BOTTOM"},
        {"CLAM DREDGE", {"WIDE", "OFFSHORE"}, kittiwake},
        {"SCALLOP DREDGE", {"WIDE", "OFFSHORE"}, kittiwake, scallop_ground},
    };
}

// Nothing is sold, so the value doesn't depend on the prices of the day: 10 of a fish that
// averages $3 and 4 of one that averages $5 make $50.
float value_of_hold() {
    float value = 0;
    for (const auto& [id, stack] : own_boat().fish_inventory)
        value += float(stack->quantity) * stack->metadata->market_price_average;
    return value;
}

void report_tier(const Kind& kind, const std::string& title, int seeds) {
    constexpr float tow_seconds = 120;
    Sample minutes, pounds, costs, profit;
    gear_stat_profile tier;
    for (int seed = 1; seed <= seeds; ++seed) {
        NewGame game(seed);
        game.fit_out(kind.boat, title, 1);
        // Copied out because the row is printed after the loop, when the game that owns this gear
        // is gone.
        tier = own_boat().gear_inventory.at(0)->profile;
        press(game.player, "deploy");
        put_boat(kind.ground);

        // Read only once the boat is on the ground, so the minutes cover the work with the gear
        // and no passage.
        const float start = game.minutes_played();
        game.work_gear(kind.ground, kind.depth, tow_seconds);
        // Neither fuel nor the price of the gear is counted.
        const float spent = gear_repair_bill() + game.bot.deck.spent_on_bait();
        minutes.add(game.minutes_played() - start);
        pounds.add(float(read_boat().hold));
        costs.add(spent);
        profit.add(value_of_hold() - spent);
    }
    // The last column divides mean profit by mean minutes, so long hauls weigh more. Hauls of $100
    // in 5 minutes and $20 in 15 give 60 * 60 / 10 = $360 an hour, not the $640 that averaging
    // their hourly rates would. The cells of the profit fill three columns.
    fmt::print("| {} | {} | {} | {:.1f} | {:.0f} | {:.0f} | {} | {:.0f} |\n", title, tier.monetary_value,
               tier.storage_cost, minutes.mean(), pounds.mean(), costs.mean(), profit.cells(profit.mean(), 0),
               60 * profit.mean() / minutes.mean());
    std::fflush(stdout);
}

}  // namespace

void report_gear(int seeds, const std::string& only, Slice slice) {
    fmt::print(
        "| gear | price, $ | space | minutes | catch, lb | wear and bait, $ | profit a haul, $ | least | most |"
        " an hour, $ |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    int row = 0;
    for (const Kind& kind : kinds_of_gear()) {
        // Matches the title without its prefixes, so "CRAB POT" also picks the king crab pots, and
        // an empty string picks every kind.
        if (kind.title.find(only) == std::string::npos) continue;
        // The row number goes up whether or not this slice takes the row, so all slices number the
        // tiers alike. Kinds filtered out above use up no numbers.
        if (slice.takes(row++)) report_tier(kind, kind.title, seeds);
        for (const std::string& prefix : kind.tiers)
            if (slice.takes(row++)) report_tier(kind, prefix + " " + kind.title, seeds);
    }
}

}  // namespace brinehold
