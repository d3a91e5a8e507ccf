/*
 * Plays one continuous game, from the first tap on an empty folder through buying, fishing,
 * selling and servicing to a restart. Each stage spends or checks what the one before it left
 * behind, so the order of the steps is part of the test. The pot goes down before the rod comes
 * out, so that it soaks while fish are caught, and the boat's hold is read between the two catches
 * to tell them apart.
 */
#include <string>

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/possessions.h"
#include "game/boat/boat.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

class FirstVoyage : public PlayTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    /// Each seed sails at another hour, from dawn to night.
    FirstVoyage() : PlayTest({.seed = GetParam(), .now = {2026, 6, 1, 2 + 4 * int(GetParam())}}) {}
    Bot bot{player};
};

TEST_P(FirstVoyage, GoesFromAnEmptyFolderToASaleAndIsAllThereAfterARestart) {
    ASSERT_TRUE(player.shows("Tap to continue"));
    player.dismiss();
    bot.errands.go_to_the_berth();
    bot.errands.buy_boat("fishing");
    ASSERT_EQ(bot.errands.buy_gear("CRAB POT", 1), 1);
    // A capacity of 8000 at a cost of 2 makes a full tank worth 16, and then more than 80 must be
    // left in hand.
    const float tank_price = own_boat().fuel_capacity / 1000 * own_boat().cost_per_km;
    EXPECT_GT(cash_in_hand(), 5 * tank_price);

    bot.helm.leave_harbour();
    bot.deck.set_gear(Bot::home_ground);
    ASSERT_TRUE(player.shows("TRAP DEPLOYED"));
    bot.helm.stop();

    bot.angler.take_up_rod();
    const std::string fish_bucks = get_state("cash_sport_fishing");
    bot.angler.buy_tackle("lure");
    EXPECT_LT(std::stof(get_state("cash_sport_fishing")), std::stof(fish_bucks));
    // The body runs once even if the soak is already over, because the check on the rod's catch
    // needs a fish.
    do bot.angler.catch_a_fish();
    while (bot.deck.soak_left() > 0);
    bot.angler.put_rod_away();
    const int rod_catch = read_boat().hold;
    EXPECT_GT(rod_catch, 0);

    bot.deck.haul_gear();
    EXPECT_GT(read_boat().hold, rod_catch) << "the pot came up empty";
    EXPECT_EQ(own_boat().gear_inventory.size(), 1u);

    bot.helm.return_to_harbour();
    ASSERT_EQ(player.screen(), "transfer");
    const float takings = bot.errands.sell_catch();
    EXPECT_EQ(read_boat().hold, 0);

    const Errands::Bill bill = bot.errands.service_boat();
    EXPECT_GT(bill.fuel, 0);
    EXPECT_GT(takings, 3 * (bill.fuel + bill.hull));
    EXPECT_EQ(read_boat().fuel, own_boat().fuel_capacity);

    // Taken before the restart, so that what was loaded is compared with what was left.
    const auto as_left = possessions();
    player.start();
    bot.errands.go_to_the_berth();
    ASSERT_EQ(player.screen(), "dock");
    EXPECT_EQ(differences(as_left, possessions()), "");

    bot.helm.leave_harbour();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstVoyage, testing::Values(1, 2, 3, 4, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace brinehold
