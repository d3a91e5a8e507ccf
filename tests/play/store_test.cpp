/*
 * Plays the chest, token and gold pages of the store through scripted taps, then compares the
 * saved record with what the player was shown. Balances are set before a page is opened, and
 * several tests restart before their last checks, so that those read what outlived the session.
 * Where a button is out of reach, the handler is called directly, which shows that the rule does
 * not rest on the button alone.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "game/boat/material_flag.h"
#include "game/career/loot_scene.h"
#include "game/career/purchase.h"
#include "play/career_test.h"

namespace brinehold {
namespace {

class Store : public CareerTest {
protected:
    void open_chest_page() { play("tap toggle_purchase\ntap toggle_chests"); }
    static loot_scene& loot() { return *GameManager::instance->loot_scene; }
    // Counted before and after a chest is opened, so the difference is the number of flags that
    // the chests unlocked.
    static long locked_novelty_flags() {
        return std::ranges::count_if(ui_hud::instance->flags_novelty, [](const auto* flag) { return !flag->unlocked; });
    }
};

TEST_F(Store, EarnedChestsOpenFreeOneByOneAndTheUnopenedSurviveQuitting) {
    play("set gold 0\nset cash 0\nset chest_basic_count 3");
    open_chest_page();
    play("tap toggle_basic_chest\nuntil text \"3 CHESTS REMAINING\"\ntap toggle_open_chest\nuntil text \"You won\"");
    // The win is already on screen here but not yet in the balance. It is credited by the steps
    // that follow, so cash must be read after them.
    EXPECT_EQ(saved().cash, 0);
    play("dismiss\ntap toggle_queue_next\nuntil text \"2 CHESTS REMAINING\"");
    const float won = saved().cash;
    EXPECT_TRUE(won == 500 || won == 1000 || won == 2500) << won;

    play("restart");
    EXPECT_EQ(saved().chest_basic_count, 2);
    EXPECT_EQ(saved().cash, won);
}

TEST_F(Store, OpeningAllPaysTheTotalsAndLeadsBackOutOfTheStore) {
    play("set cash 0\nset chest_pro_count 3");
    const int tokens = saved().auto_soaks_remaining;
    const long locked = locked_novelty_flags();
    // Three chests unlock three flags, so with fewer than three still locked the last check could
    // not hold.
    ASSERT_GE(locked, 3);
    open_chest_page();
    play("tap toggle_pro_chest\nuntil text \"REMAINING\"\ntap toggle_open_all_chests\nuntil text \"flag unlocked!\"");
    play("dismiss\ntap toggle_queue_next\nexpect screen purchase_chest\ntap back");
    EXPECT_NE(player.screen(), "loot");
    // Kept in a local so that the balance can be compared with it after the restart.
    const int total = loot().aggregate_reward_cash;
    EXPECT_GE(total, 5000);

    play("restart");
    EXPECT_EQ(saved().cash, float(total));
    EXPECT_EQ(saved().auto_soaks_remaining, tokens + 3);
    EXPECT_EQ(saved().chest_pro_count, 0);
    EXPECT_EQ(locked_novelty_flags(), locked - 3);
}

TEST_F(Store, ABoughtEliteChestThatWasLeftShutOpensLaterForNothing) {
    play("set gold 100");
    open_chest_page();
    // Paying leads straight to the loot screen, and the restart comes before the chest is opened.
    // The 100 gold is gone by then, so the chest claimed below cannot have been paid for again.
    play("tap toggle_elite_chest\nexpect screen loot\nrestart\ndismiss");
    EXPECT_EQ(saved().gold, 0);
    open_chest_page();
    play("tap claim_elite_chests\nuntil text \"1 CHEST REMAINING\"");
}

TEST_F(Store, WithNoChestNothingIsPaid) {
    play("set gold 9\nset chest_basic_count 0");
    open_chest_page();
    play("tap toggle_basic_chest\nexpect screen purchase_gold\ndismiss");

    // Goes to the loot screen directly, since the store page sends a player without a chest to the
    // gold page.
    go_to(menu_state::loot);
    player.wait(1);
    EXPECT_FALSE(player.can_reach("toggle_open_chest"));
    loot().toggle_open_chest();
    // The wait gives a late prize time to appear, and the count must stay at 0 and not drop below
    // it.
    play("wait 4\nexpect no text \"You won\"\ntap toggle_queue_next\nexpect screen purchase_gold");
    EXPECT_EQ(saved().chest_basic_count, 0);
}

TEST_F(Store, EliteChestsAwardOneBoatAtATimeAndNoneFromAnEmptyList) {
    // Empties the list and keeps its boats for the second half. The many calls give a prize that
    // comes up only now and then ample chance to show.
    const Refs<boat> prizes = std::exchange(DataManager::instance->exclusive_boat_list, {});
    for (int i = 0; i < 300; ++i) loot().give_reward_boat();
    EXPECT_FALSE(saved().claim_exclusive_boat);

    DataManager::instance->exclusive_boat_list = prizes;
    for (int i = 0; i < 300; ++i) loot().give_reward_boat();
    EXPECT_TRUE(DataManager::instance->boat_dictionary.at(saved().claim_exclusive_boat_id)->chest_only);
    // One tap must clear the message, however many of the 300 calls could have granted a boat.
    play("wait 1\nexpect text \"Congratulations\"\ntap callback\nwait 1\nexpect no text \"Congratulations\"");
}

TEST_F(Store, BuyingTokensAtSeaLeavesTheBoatAtSea) {
    buy_first_boat();
    play("set gold 250\ntap deploy\nwait 1");
    const int tokens = saved().auto_soaks_remaining;
    // Opens the token page while the boat is out, so that going back has to return to the boat and
    // not to the dock.
    go_to(menu_state::purchase_blue_chip);
    play(
        "tap toggle_auto_soak_50\nexpect text \"You obtained 50 Blue Chip Tokens!\"\ndismiss\ntap back\nexpect screen "
        "boat");
    EXPECT_TRUE(owned().deployed);
    play("restart");
    EXPECT_EQ(saved().auto_soaks_remaining, tokens + 50);
    // The fifty tokens cost 200 gold, which leaves 50 of the 250.
    EXPECT_EQ(saved().gold, 50);
}

TEST_F(Store, TheSiblingGameIsOfferedOnlyWithAnAddressAndPaysOnce) {
    play("set gold 0\ntap toggle_purchase\ntap toggle_earn_gold");
    EXPECT_FALSE(player.can_reach("toggle_tidepost"));

    purchase& store = *ui_hud::instance->purchase;
    store.app_link_tidepost_android = "https://example.org/tidepost";
    // Both calls open the address, but the gold goes from 0 to 3 and stays there.
    store.toggle_tidepost();
    store.toggle_tidepost();
    EXPECT_EQ(player.device().opened_urls.size(), 2u);
    EXPECT_EQ(saved().gold, 3);
}

}  // namespace
}  // namespace brinehold
