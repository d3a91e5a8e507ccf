/*
 * Checks the career arithmetic around the values where a result changes: market steps, time texts,
 * level prices, experience and chest prizes. The inputs mostly stand in tables beside the expected
 * results and are run in a loop, so a rule gains a case by gaining a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

#include "game/boat/boat.h"
#include "game/career/career.h"
#include "game/career/chest_rewards.h"
#include "game/career/exp_manager.h"
#include "game/career/fish_tile.h"
#include "game/career/upgrade_menu.h"

namespace brinehold {
namespace {

TEST(MarketTrend, AStepBeginsJustBeyondItsDeviation) {
    // With an average of 10 and a deviation of 2 the steps end at 11, 12 and 14, that is at half,
    // one and two deviations, and a price right on an end still belongs to the smaller step. Below
    // the average they mirror, at 9, 8 and 6.
    const std::pair<float, int> cases[] = {{10, 0}, {11, 0}, {11.5f, 1}, {12, 1}, {12.5f, 2}, {14, 2}, {14.5f, 3},
                                           {9, 0},  {8, -1}, {7.5f, -2}, {6, -2}, {5.5f, -3}, {0, -3}};
    for (const auto& [price, trend] : cases) EXPECT_EQ(market_trend(price, 10, 2), trend) << price;
}

TEST(RewardTrack, TheTimeLeftRoundsUpInItsLargestUnit) {
    // A larger unit is taken only once it is exceeded: 24 hours stay hours, while 51 hours are
    // 2.125 days and round up to 3.
    const std::pair<float, const char*> cases[] = {
        {51 * 60, "3 DAYS"}, {24 * 60, "24 HOURS"}, {20 * 60 + 10, "21 HOURS"}, {60, "60 MIN"}, {49.5f, "50 MIN"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(time_left_text(TimeSpan::from_minutes(minutes)), text);
}

TEST(BoatLevels, TheGoldPriceIsATenthRoundedUp) {
    const std::pair<int, int> cases[] = {{25, 3}, {1, 1}, {10, 1}, {30, 3}, {70, 7}, {100, 10}};
    for (const auto& [full, price] : cases) EXPECT_EQ(level_gold_price(full), price) << full;
}

TEST(BoatLevels, TheCashPriceIsItsShareOfTheBoatRoundedDownToTheDollar) {
    exp_manager prices;
    // Percentages picked by the boat's total level. Past the end the last one holds, so level 7
    // pays 9.75 % of 5200, which is 507.
    prices.upgrade_table = {4, 6.5f, 9.75f};
    boat model;
    // A share that comes out whole in dollars is that many, and not a dollar less for the float noise.
    const std::tuple<int, int, int> cases[] = {{0, 25000, 1000},   {1, 54000, 3510}, {2, 20000, 1950},
                                               {2, 290000, 28275}, {2, 900, 87},     {7, 5200, 507}};
    for (const auto& [levels, cash_value, price] : cases) {
        model.total_level = levels;
        model.cash_value = cash_value;
        EXPECT_EQ(prices.get_upgrade_cash_value(model), price) << levels << " " << cash_value;
    }
}

TEST(Experience, TheFormulaChangesAtLevelTwelve) {
    EXPECT_EQ(exp_manager::get_exp_formula(11), 550);
    // The result drops from 550 to 482 here, so it cannot be taken to rise with every level.
    EXPECT_EQ(exp_manager::get_exp_formula(12), 482);
    EXPECT_EQ(exp_manager::get_exp_formula(13), 609);
}

TEST(Experience, AnAdditionIsDecidedInWholePointsWithALevelAtEachCap) {
    const auto caps_of_100 = [](int) { return 100; };
    // The cap depends on the level being filled: 10, then 20, then 30.
    const auto rising_caps = [](int level) { return 10 * (level + 1); };
    std::vector<int> every_step(exp_fill_steps);
    std::iota(every_step.begin(), every_step.end(), 1);
    struct Case {
        int level, exp, amount;
        std::function<int(int)> caps;
        std::vector<int> level_up_steps;
        int end_level, end_exp;
    };
    // The amount is spread evenly over 97 steps. Of 450, about 97.4 has been added by step 21 and
    // 102.1 by step 22, so the first cap of 100 is reached at step 22.
    const Case cases[] = {
        {0, 0, 14, caps_of_100, {}, 0, 14},
        // Four and a half caps: a level on each of four steps, and half a cap over.
        {3, 0, 450, caps_of_100, {22, 44, 65, 87}, 7, 50},
        // The cap is reached on the last step, and not a step before.
        {0, 1, 99, caps_of_100, {97}, 1, 0},
        {0, 0, 99, caps_of_100, {}, 0, 99},
        // Whatever was stored over the cap goes at the first step.
        {2, 130, 5, caps_of_100, {1}, 3, 35},
        {0, 5, 60, rising_caps, {9, 41, 89}, 3, 5},
        // No more than a level a step, so the rest waits for the next addition.
        {0, 0, 300, [](int) { return 1; }, every_step, 97, 203},
        {4, 30, 0, caps_of_100, {}, 4, 30},
        {4, 30, -20, caps_of_100, {}, 4, 30},
    };
    for (const Case& c : cases) {
        const exp_fill fill = plan_exp_fill(c.level, c.exp, c.amount, c.caps);
        EXPECT_EQ(fill.level_up_steps, c.level_up_steps) << c.amount;
        EXPECT_EQ(fill.end_level, c.end_level) << c.amount;
        EXPECT_EQ(fill.end_exp, c.end_exp) << c.amount;
        EXPECT_EQ(fill.start_level, c.level);
        EXPECT_EQ(fill.start_exp, c.exp);
    }
}

TEST(ChestTables, EachRowEndsWhereTheNextBegins) {
    using enum chest_type;
    struct Case {
        Prize (*table)(chest_type, int);
        chest_type chest;
        int roll, amount;
    };
    // Rolls sit on either side of a boundary: 49 still pays 500 and 50 pays 1000. Gold has to be
    // tried at 100 as well, because its jackpot lies there.
    const Case cases[] = {
        {chest_cash, basic, 49, 500},   {chest_cash, basic, 50, 1000},    {chest_cash, basic, 75, 2500},
        {chest_cash, basic, 99, 0},     {chest_cash, pro, 98, 10000},     {chest_cash, elite, 64, 25000},
        {chest_cash, elite, 65, 50000}, {chest_fish_bucks, pro, 74, 200}, {chest_fish_bucks, elite, 75, 1500},
        {chest_gold, basic, 99, 0},     {chest_gold, basic, 100, 20},     {chest_gold, pro, 0, 0},
        {chest_blue_chips, pro, 99, 1}, {chest_blue_chips, elite, 49, 3}, {chest_blue_chips, elite, 50, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table(c.chest, c.roll).amount, c.amount) << int(c.chest) << " " << c.roll;
    EXPECT_TRUE(chest_gold(basic, 100).jackpot);
}

}  // namespace
}  // namespace brinehold
