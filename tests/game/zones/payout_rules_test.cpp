/*
 * Pins down the arithmetic that turns place, soak time and bait into pounds, prices and gauge
 * readings. The rules are plain functions of their arguments, so each test is a table of inputs
 * and results, with no scene. Proximity runs from 0, far from a hotspot, to 1 on top of it.
 */
#include "game/zones/payout_rules.h"

#include <gtest/gtest.h>

#include "game/zones/minigame_menu.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/tools.h"

namespace brinehold {
namespace {

TEST(PayoutRules, TowedGearTakesALittleAnywhereAndMoreThanItsShareOnAHotspot) {
    // Half proximity at half rate gives 100 × 1.3 × 0.5 × 0.5 = 32.5, cut to 32. At 0.02 the same
    // sum is only 2.6, so the minimum of 3 holds. A small share still asks for 1, a share of 0 for
    // nothing.
    const struct {
        float share, proximity, rate;
        int pounds;
    } cases[] = {{100, 0, 1, 3},   {100, 1, 1, 130},   {100, 0.5f, 0.5f, 32},
                 {10, 0, 0.1f, 1}, {100, 0.02f, 1, 3}, {0, 1, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(towed_request(c.share, c.proximity, c.rate), c.pounds) << c.share << " at " << c.proximity;
}

TEST(PayoutRules, ATrapNeverTakesLessThanASixth) {
    // The minimum fits 0.16 of the capacity: 60 × 0.16 × 0.9 is 8.64, cut to 8, and a capacity of
    // 5 comes to 0.8, so 0.
    const struct {
        int capacity;
        float proximity, rate;
        int pounds;
    } cases[] = {{100, 0, 1, 16},       {100, 1, 1, 100}, {100, 0.16f, 1, 16},
                 {100, 0.5f, 0.5f, 25}, {60, 0, 0.9f, 8}, {5, 0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(trap_request(c.capacity, c.proximity, c.rate), c.pounds) << c.capacity << " at " << c.proximity;
}

TEST(PayoutRules, ALineSharesItsYieldAmongItsSamples) {
    // One sample stands for 25 metres: 500 metres make 20 samples of 100 pounds, and 300 make 12
    // of 66. A line of no length yields 0 instead of dividing by zero.
    EXPECT_EQ(line_sample_yield(500, 2000, 1), 100);
    EXPECT_EQ(line_sample_yield(500, 2000, 0.25f), 25);
    EXPECT_EQ(line_sample_yield(300, 800, 1), 66);
    EXPECT_EQ(line_sample_yield(0, 800, 1), 0);
}

TEST(PayoutRules, PoorBaitCostsTwoThirdsButNotTheMinimum) {
    // The minimum is applied after the bait: 100 × 0.3 × 0.33 is 9.9, which is raised to 16.
    const struct {
        float proximity, rate, bait;
        int pounds;
    } cases[] = {{1, 1, 1, 100}, {1, 1, 0.33f, 33}, {0.3f, 1, 0.33f, 16}, {0, 1, 1, 16}, {0.5f, 0.5f, 1, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(line_request(100, c.proximity, c.rate, c.bait), c.pounds) << c.proximity << " with " << c.bait;
}

TEST(PayoutRules, TheSoakPaysNothingThenItsShareThenABonus) {
    // The gauge reaches 0.75 at 60 minutes and needs 240 more to fill, at 300. The payout starts
    // at a tenth of the soak, stays at 1 after 60 minutes, and already has its bonus at 240.
    const struct {
        float minutes, fill, modifier;
    } cases[] = {{0, 0, 0},         {5, 0.0625f, 0},      {6, 0.075f, 0.1f}, {30, 0.375f, 0.5f}, {60, 0.75f, 1},
                 {120, 0.8125f, 1}, {240, 0.9375f, 1.5f}, {300, 1, 1.5f},    {9000, 1, 1.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(soak_fill(c.minutes, 60, 240), c.fill) << c.minutes;
        EXPECT_FLOAT_EQ(payout_modifier(c.minutes, 60, 240), c.modifier) << c.minutes;
    }
    EXPECT_EQ(payout_modifier(-30, 60, 240), 0) << "a clock that was set back";
}

TEST(PayoutRules, GaugesChangeExactlyAtTheirThresholds) {
    for (const auto& [proximity, level] : {std::pair{0.0f, 0}, {0.01f, 1}, {0.33f, 2}, {0.659f, 2}, {0.66f, 3}})
        EXPECT_EQ(sonar_level(proximity), level) << proximity;
    for (const auto& [fill, color] :
         {std::pair{0.249f, Color::red}, {0.25f, Color::blue}, {0.5f, Color::green}, {0.9995f, Color::green}})
        EXPECT_EQ(soak_gauge_color(fill), color) << fill;
    EXPECT_NE(soak_gauge_color(1), Color::green);
}

TEST(PayoutRules, BaitIsPricedByTheLengthOfTheLine) {
    for (const auto& [bait, price] : {std::pair{0, 85}, {1, 150}, {2, 200}, {3, 300}})
        EXPECT_EQ(bait_price(500, bait), price);
}

TEST(TapAccuracy, ATapCountsOnEitherSideOfTheTop) {
    // 340 degrees is 20 short of the top, so it scores as 20 does: 1 - 20 / 40 = 0.5.
    for (const auto& [angle, accuracy] : {std::pair{0.0f, 1.0f}, {20, 0.5f}, {340, 0.5f}, {40, 0}, {320, 0}, {180, 0}})
        EXPECT_FLOAT_EQ(tap_accuracy(angle, 40), accuracy) << angle;
}

}  // namespace
}  // namespace brinehold
