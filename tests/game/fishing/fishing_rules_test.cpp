/*
 * Checks the arithmetic of fishing: how the rod's pose scales the pull, how a load spreads over
 * reel, rod and line, how tackle wears and resells, and how the drag dial reads. The rules are
 * plain functions of their arguments and need no scene. The Tackle tests build a two-tier record
 * with caster() and wrap it in fishing_gear_data to check wear and titles.
 */
#include "game/fishing/fishing_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_gear_data.h"

namespace brinehold {
namespace {

TEST(FishingRules, TheRodsPoseMultipliesThePullFromNothingToThreefold) {
    struct Case {
        float forward, side, deflection;
    };
    // The figures fit 1 + side / 0.4 + |forward| / 0.4: a forward of -0.2 gives 1.5, and 0.4 in
    // both gives 3.
    for (const Case& c :
         {Case{0, -0.4f, 0}, {0, 0, 1}, {0, 0.4f, 2}, {-0.2f, 0, 1.5f}, {0.4f, 0.4f, 3}, {-0.4f, 0.4f, 3}})
        EXPECT_FLOAT_EQ(rod_deflection(c.forward, c.side), c.deflection) << c.forward << ", " << c.side;
}

TEST(FishingRules, EachPartFeelsItsShareOfTheLoad) {
    struct Case {
        const char* what;
        // Fish on, its weight, reeling, slider, drag, deflection, spooled, the line's strength.
        LineLoad load;
        Tensions expected;
    };
    const Case cases[] = {
        {"an empty lure", {false, 99, true, 0.5f, 8, 3, false, 30}, {0.5f, 1.5f, 0.5f}},
        {"reeling slowly", {true, 10, true, 0, 2, 1, false, 30}, {10, 10, 10}},
        {"reeling flat out", {true, 10, true, 1, 2, 1, false, 30}, {16.18f, 16.18f, 16.18f}},
        {"reeling with the rod drawn back", {true, 10, true, 0.5f, 2, 2, false, 30}, {13.09f, 26.18f, 26.18f}},
        {"reeling with the rod lowered", {true, 10, true, 1, 2, 0, false, 30}, {16.18f, 0, 16.18f}},
        {"a run against a light drag", {true, 10, false, 1, 4, 1, false, 30}, {4, 4, 4}},
        {"a drag heavier than the fish", {true, 10, false, 1, 25, 1.5f, false, 30}, {10, 15, 15}},
        {"spooled at rest", {true, 10, false, 1, 4, 1, true, 30}, {30, 30, 30}},
        {"spooled with the rod drawn back", {true, 10, false, 1, 4, 2, true, 30}, {30, 60, 60}},
        {"spooled by a monster", {true, 50, true, 0, 4, 0.5f, true, 30}, {50, 25, 50}},
    };
    // Reeling in a fish loads the reel with weight x (1 + 0.618 x slider), so 10 at half gives
    // 13.09. A run gives the smaller of drag and weight, and a spooled reel the larger of line
    // strength and weight. The rod gets the reel's load times the deflection. With a fish on, the
    // line carries the larger of the two.
    for (const Case& c : cases) {
        const Tensions tensions = tensions_under(c.load);
        EXPECT_FLOAT_EQ(tensions.reel, c.expected.reel) << c.what;
        EXPECT_FLOAT_EQ(tensions.rod, c.expected.rod) << c.what;
        EXPECT_FLOAT_EQ(tensions.line, c.expected.line) << c.what;
    }
}

TEST(FishingRules, OnlyAnOverloadWearsAndAlwaysAtOneHealthInTenSeconds) {
    EXPECT_EQ(overload_wear(1, 5), 0);
    // How far the load goes past 1 makes no difference: the wear is a tenth of the second
    // argument, 0.5 for 5 and 1 for 10.
    EXPECT_FLOAT_EQ(overload_wear(1.001f, 5), 0.5f);
    EXPECT_FLOAT_EQ(overload_wear(40, 10), 1);
}

TEST(FishingRules, UsedTackleSellsForTwoThirdsOfWhatIsLeftButNeverForNothing) {
    struct Case {
        float health, max_health;
        int price;
    };
    // The price is 0.66 of the cost times the share of health left, and that share counts as at
    // least a tenth: 0.05 gives 66, not 33.
    for (const Case& c : {Case{1, 1, 660}, {0.5f, 1, 330}, {1.5f, 3, 330}, {0.05f, 1, 66}, {0, 2, 66}})
        EXPECT_EQ(tackle_resale_price(1000, c.health, c.max_health), c.price) << c.health;
}

TEST(FishingRules, TheDragDialTurnsClockwiseAndSnapsUpToADetent) {
    // The fill runs clockwise from straight up, whatever the distance from the centre, so (30, 0)
    // is a quarter turn.
    EXPECT_FLOAT_EQ(dial_fill({30, 0}), 0.25f);
    EXPECT_FLOAT_EQ(dial_fill({0, -2}), 0.5f);
    EXPECT_GT(dial_fill({-0.1f, 50}), 0.999f);
    EXPECT_EQ(dial_fill({0, 0}), 0);

    const std::array detents{0.2f, 0.5f, 0.9f};
    EXPECT_EQ(snap_to_detent(0.25f, detents), 0.5f);
    EXPECT_EQ(snap_to_detent(0.5f, detents), 0.5f);
    // Above the last detent there is none to snap up to, so the value stays.
    EXPECT_EQ(snap_to_detent(0.95f, detents), 0.95f);
}

metadata_fishing_gear caster(fishing_gear_type kind) {
    metadata_fishing_gear record;
    record.name = "caster";
    record.title = "Caster";
    record.brand = fishing_gear_brand::redline;
    record.type = kind;
    record.tier_list.resize(2);
    for (fishing_gear_profile& tier : record.tier_list) {
        tier.postfix = "x";
        tier.max_health = 1;
    }
    // The first tier keeps its postfix but has no prefix, which the title test relies on.
    record.tier_list[1].prefix = "pro";
    return record;
}

TEST(Tackle, AStrikeWearsEachKindByItsOwnAmountAndStopsAtZero) {
    using enum fishing_gear_type;
    for (const auto& [kind, left] :
         {std::pair{reel, 0.9975f}, {rod, 0.995f}, {line, 0.99f}, {lure, 0.995f}, {hook, 0.99f}}) {
        const metadata_fishing_gear record = caster(kind);
        fishing_gear_data item(record);
        EXPECT_TRUE(item.deteriorate());
        EXPECT_FLOAT_EQ(item.health, left);
        // Less than the smallest loss in the table, 0.0025 for a reel, so every kind listed runs
        // out on this strike.
        item.health = 0.001f;
        EXPECT_FALSE(item.deteriorate());
        EXPECT_EQ(item.health, 0);
    }
}

TEST(Tackle, ATitleShowsItsPostfixOnlyWithAPrefix) {
    const metadata_fishing_gear record = caster(fishing_gear_type::reel);
    EXPECT_EQ(fishing_gear_data(record, 0).get_title(), "REDLINE CASTER");
    EXPECT_EQ(fishing_gear_data(record, 1).get_title(), "REDLINE PRO CASTERX ");
    EXPECT_EQ(fishing_gear_data().get_title(), "");
}

}  // namespace
}  // namespace brinehold
