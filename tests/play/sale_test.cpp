/*
 * Sells catches through the transfer screen and checks the cash, gold, experience and journal
 * entries that result, then tests the contracts and market prices behind those sales. A typical
 * test stows fish at a chosen price, docks, drives the screen with a script of taps, and reads the
 * saved state and the boat's hold. Some tests restart the game before reading, so that they see
 * what was saved rather than what was in memory. The last two call the contract and price
 * generators directly, many times over, because their results are random.
 */
#include <map>

#include "game/career/transfer.h"
#include "game/core/fish_data.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "play/career_test.h"

namespace brinehold {
namespace {

class Sale : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        buy_first_boat();
        unlock_all_achievements();
        // Set after the purchase and the achievements, so that neither can shift the balances from
        // which the tests work out their totals.
        saved().cash = 1000;
        saved().gold = 25;
    }

    // Must be called with the catch already stowed. Button 0 is the plain sale, and button 1 is
    // the one that spends gold on a bonus.
    void sell_everything() {
        dock_with_catch();
        play("tap toggle_set_max\ntap toggle_continue:0");
    }

    // The career and the caller share the one contract, so a test can watch its orders fill
    // through the returned pointer. The order goes in before the payout is calculated.
    static ContractPtr take_contract(const std::string& id, int pounds) {
        auto job = std::make_shared<contract>();
        job->marina = GameManager::instance->current_marina;
        job->add_order(std::make_shared<order>(order{&species(id), pounds}));
        job->calculate_payout();
        career().add_contract(job);
        return job;
    }
};

TEST_F(Sale, PaysToTheCentAndSurvivesQuittingOnTheReceipt) {
    stow("bluefish", 40, 2.75f);
    stow("blue_crab", 33, 3.25f);
    dock_with_catch();
    // 40 lb at $2.75 is $110.00 and 33 lb at $3.25 is $107.25, which makes $217.25. The restart
    // below comes while the receipt is still open.
    play("tap toggle_set_max\nwait 1\nexpect text \"$217.25\"\ntap toggle_continue:0\nexpect screen results");
    play("expect text \"(33 lbs @ $3.25/lb)\"\nexpect text \"$107.25\"\nwait 4");

    restart_at_berth();
    // Quarters are exact in a float, so equality holds here, while the 1580.90 of the bonus test
    // needs a tolerance.
    EXPECT_EQ(saved().cash, 1217.25f);
    EXPECT_EQ(saved().gold, 25);
    EXPECT_EQ(saved().exp, 73);
    EXPECT_EQ(owned().current_fish_value, 0);
    EXPECT_EQ(career().metric_dictionary.at("money_made").value, 217.25f);
    EXPECT_EQ(career().journal_list.at(0).logs.back(),
              owned().boat_name + "- Sold 33 lbs of Blue Crab, 40 lbs of Bluefish for $217 @ " +
                  GameManager::instance->current_marina->title);
}

TEST_F(Sale, ExperienceIsTheHoldsShareOfThePoundsRoundedDownToThePoint) {
    // 81 lb at a thousand pounds' worth in a hold of 2700 is exactly 30, which the float rate puts just below.
    owned().min_fish_storage = 2700;
    stow("blue_crab", 81, 1);
    const int exp = saved().exp;
    sell_everything();
    play("expect screen results\nwait 3\nexpect text \"+30 xp\"");
    EXPECT_EQ(saved().exp, exp + 30);
}

TEST_F(Sale, TheBonusCostsTenGoldAndPaysItsShare) {
    stow("blue_crab", 100, 5);
    dock_with_catch();
    // 100 lb at $5 is $500, and the bonus adds $80.90. The journal drops the cents, giving $580
    // and not $581.
    play(
        "tap toggle_set_max\ntap toggle_continue:1\nexpect text \"$580.90\"\nexpect text \"+$80.90\"\ntap "
        "toggle_continue\nexpect screen dock");
    EXPECT_NEAR(saved().cash, 1580.90f, 0.001f);
    EXPECT_EQ(saved().gold, 15);
    EXPECT_NE(career().journal_list.at(0).logs.back().find("for $580 @"), std::string::npos);
}

TEST_F(Sale, TheBonusTakesNoGoldForNothingAndSellsNothingWithoutGold) {
    stow("blue_crab", 100, 5);
    dock_with_catch();
    // The slider is never moved, so nothing is chosen for sale and the ten gold must stay unspent.
    play("tap toggle_continue:1\nexpect screen dock");
    EXPECT_EQ(saved().gold, 25);

    // One short of the price of the bonus. The screen has to stay on the transfer with the hold
    // untouched.
    saved().gold = 9;
    dock_with_catch();
    play("tap toggle_set_max\ntap toggle_continue:1\nexpect text \"Insufficient gold.\"\nexpect screen transfer");
    EXPECT_EQ(saved().cash, 1000);
    // This field counts pounds, not dollars: the 100 lb aboard would fetch $500.
    EXPECT_EQ(owned().current_fish_value, 100);
}

TEST_F(Sale, PartOfAnUntradedCatchSellsBelowTheAverageAndTheRestStaysAboard) {
    stow("blue_crab", 101, 0);
    // With no price at this marina, the sale falls back to 0.4 of the species' average. The slider
    // tap picks half of 101 lb rounded down, so 50 are sold and 51 stay.
    GameManager::instance->current_marina->market_prices.erase("blue_crab");
    dock_with_catch();
    play("tap update_slider\ntap toggle_continue:0");
    EXPECT_NEAR(saved().cash, 1000 + 50 * 0.4f * species("blue_crab").market_price_average, 0.005f);
    EXPECT_EQ(owned().fish_inventory.at("blue_crab")->quantity, 51);
    EXPECT_EQ(owned().current_fish_value, 51);
}

TEST_F(Sale, AnAutoSoakSellsTheMergedCatchOfItsGearAtOnce) {
    GameManager::instance->current_marina->market_prices["blue_crab"] = 2;
    ui_hud& hud = *ui_hud::instance;
    // With no pins to collect from, this must go straight back to the dock instead of showing an
    // empty receipt.
    hud.transfer->load_auto_soak_results();
    EXPECT_EQ(player.screen(), "dock") << "nothing was caught";

    for (const int pounds : {30, 45}) {
        pin& pot = pin::spawn(Vec3{0}, pin_tag::none);
        pot.fish_inventory["blue_crab"] = std::make_shared<fish_data>(species("blue_crab"), pounds);
        hud.map_menu->auto_soak_pins.emplace_back(pot);
    }
    // The two pots merge into one line of 75 lb, worth $150 at $2. The script restarts right after
    // the receipt, so the money must already be saved.
    hud.transfer->load_auto_soak_results();
    play("wait 1\nexpect text \"(75 lbs @ $2.00/lb)\"\nrestart");
    EXPECT_EQ(saved().cash, 1150);
    EXPECT_TRUE(career().journal_list.at(0).logs.back().ends_with("75 lbs of Blue Crab for $150 @ Gullhaven."));
}

TEST_F(Sale, AContractFromTheRadioOutlivesARestartAndPaysWhenItsCardCloses) {
    play("tap deploy\nwait 1\ntap toggle_radio\ntap toggle_find_contract\ntap toggle_contract_accept\ndismiss");
    play("tap toggle_notification\nexpect screen dock");
    const int reward = career().contract_A->reward_cash;
    ASSERT_GT(reward, 0);

    restart_at_berth();
    // Fetched again because the restart rebuilt the career, and a pointer taken earlier would not
    // follow the sales below.
    const ContractPtr job = career().contract_A;
    unlock_all_achievements();
    const float cash_before = saved().cash;
    float takings = 0;
    for (const auto& [id, wanted] : job->order_dictionary) {
        player.dismiss();
        if (player.screen() == "results") player.tap("toggle_continue");
        ASSERT_TRUE(job->is_active);
        stow(id, wanted->total_quantity, 1);
        takings += float(wanted->total_quantity);
        sell_everything();
    }
    EXPECT_FALSE(job->is_active);
    EXPECT_EQ(saved().weekly_reward_count, 1);
    // At $1 a pound the takings equal the pounds sold. The reward is not in the cash yet, since it
    // is paid when the card is dismissed below.
    EXPECT_EQ(saved().cash, cash_before + takings);

    play("dismiss\nrestart");
    EXPECT_EQ(saved().cash, cash_before + takings + float(reward));
    EXPECT_FALSE(career().contract_A->is_active);
    EXPECT_EQ(career().metric_dictionary.at("total_contract_count").value, 1);
}

TEST_F(Sale, WhatOneContractDoesNotNeedGoesToTheNext) {
    const ContractPtr first = take_contract("blue_crab", 40), second = take_contract("blue_crab", 50);
    stow("blue_crab", 70, 1);
    stow("bluefish", 20, 1);
    sell_everything();
    EXPECT_FALSE(first->is_active);
    // The first contract takes 40 of the 70 lb of crab and the second gets the other 30. The
    // bluefish fits neither order.
    EXPECT_EQ(second->order_dictionary.at("blue_crab")->current_quantity, 30);
}

TEST_F(Sale, ABeginnerIsOfferedOnlyWhatLiesOffTheBottomAndNothingWhereThereIsNone) {
    marina& issuer = *GameManager::instance->current_marina;
    issuer.crustaceans.clear();
    for (int i = 0; i < 200; ++i) {
        const ContractPtr offer = career().generate_random_contract(issuer);
        ASSERT_FALSE(offer->order_dictionary.empty());
        for (const auto& [id, wanted] : offer->order_dictionary) {
            EXPECT_EQ(wanted->metadata->type, fish_type::fish);
            EXPECT_NE(wanted->metadata->depth, depth_profile::bottom);
            EXPECT_GE(wanted->total_quantity, 80);
        }
        EXPECT_TRUE(offer->reward_exp >= 80 && offer->reward_exp <= 110);
    }
    issuer.fish.clear();
    // With neither crustaceans nor fish left to ask for, the generator returns a null pointer,
    // which callers have to check.
    EXPECT_FALSE(career().generate_random_contract(issuer));
}

TEST_F(Sale, PricesFallIntoThreeBandsRoundTheAverage) {
    marina& market = *GameManager::instance->current_marina;
    const metadata& crab = species("blue_crab");
    std::map<int, int> bands;
    int above = 0;
    for (int i = 0; i < 4000; ++i) {
        market.generate_market_price(crab);
        const float offset = market.get_market_price(crab.id) - crab.market_price_average;
        // The cast cuts toward zero, so an offset of -1.4 deviations lands in band 1 just as +1.4
        // does.
        ++bands[int(std::abs(offset) / crab.market_price_std)];
        above += offset > 0;
    }
    // The bands expect 61.8%, 28.2% and 10% of the 4000 draws. Each tolerance is about four
    // standard deviations of its count, so chance alone rarely fails the test.
    EXPECT_NEAR(bands[0], 2472, 120);
    EXPECT_NEAR(bands[1], 1128, 120);
    EXPECT_NEAR(bands[2], 400, 80);
    EXPECT_NEAR(above, 2000, 120);
}

}  // namespace
}  // namespace brinehold
