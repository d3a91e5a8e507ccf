/*
 * Pins the boat rules to worked numbers, from capacities and catch limits to steering, prices and
 * the gold cost of new looks. Rules that take plain numbers are called directly, while those that
 * read a boat get one built by hand with the relevant fields set.
 */
#include "game/boat/boat_rules.h"

#include <gtest/gtest.h>

#include "game/boat/boat.h"
#include "game/boat/customize.h"

namespace brinehold {
namespace {

TEST(BoatRules, CapacitiesRoundUpAndTheTopLevelDoublesTheWholeMaximum) {
    // Nine equal steps lead from lowest to highest: 10.5 + 9.5 / 9 is about 11.6, rounded up to
    // 12. Level 10 drops the fraction of the maximum before doubling it, so 99.5 gives 2 * 99 =
    // 198.
    const struct {
        float lowest, highest;
        int level, capacity;
    } cases[] = {{100, 1000, 0, 100},   {100, 1000, 1, 200}, {100, 1000, 8, 900}, {100, 1000, 9, 1000},
                 {100, 1000, 10, 2000}, {10.5f, 20, 1, 12},  {10, 99.5f, 9, 100}, {10, 99.5f, 10, 198}};
    for (const auto& c : cases)
        EXPECT_EQ(capacity_at_level(c.lowest, c.highest, c.level), c.capacity) << c.highest << " at " << c.level;
    EXPECT_EQ(crew_speed_at_level(9), 2);
    EXPECT_EQ(crew_speed_at_level(10), 4);
    EXPECT_EQ(wear_rate_at_level(9), 0.5f);
}

TEST(BoatRules, ACatchIsCutToTheQuotaAndThenToTheHold) {
    // Room equal to the catch raises no flag. A quota already overrun by 30 comes out as a catch
    // of -30, not 0, so callers must expect a negative amount.
    const struct {
        int pounds, quota_left, storage_left, taken;
        bool over_quota, over_storage;
    } cases[] = {{20, 20, 20, 20, false, false},
                 {20, 10, 15, 10, true, false},
                 {10, 50, 5, 5, false, true},
                 {20, 10, 5, 5, true, true},
                 {20, -30, 5, -30, true, false}};
    for (const auto& c : cases) {
        const Allowance allowed = allow_catch(c.pounds, c.quota_left, c.storage_left);
        EXPECT_EQ(std::tuple(allowed.taken, allowed.over_quota, allowed.over_storage),
                  std::tuple(c.taken, c.over_quota, c.over_storage));
    }
}

TEST(BoatRules, TheYardRoundsItsPricesUp) {
    EXPECT_EQ(refuel_cost(600, 30, 1), 18);
    EXPECT_EQ(refuel_cost(600, 30, 0.5f), 9);
    EXPECT_EQ(hull_repair_cost(0.5f, 900, 0.5f), 225);
    EXPECT_EQ(service_cost_in_gold(450), 3);
    EXPECT_EQ(boat_resale_price(101), 71);
}

TEST(BoatRules, TheAutopilotTurnsTowardsItsWaypoint) {
    // The rudder grows with the angle, 0.5 at 45 degrees, and stops at full, so 135 degrees gives
    // 1 and not 1.5.
    const struct {
        Vec3 waypoint;
        float rudder;
    } cases[] = {{{0, 0, 1}, 0}, {{1, 0, 1}, 0.5f}, {{-1, 0, 1}, -0.5f}, {{1, 0, -1}, 1}, {{-1, 0, -1}, -1}};
    for (const auto& c : cases)
        EXPECT_NEAR(auto_pilot_rudder(bearing_error(c.waypoint, axis::forward)), c.rudder, 1e-3f);
}

TEST(BoatRules, ResaleCountsFittedEquipmentButNotTraps) {
    const auto slot = [](bool unlocked) {
        const GearPtr item = std::make_shared<gear_data>();
        item->unlocked = unlocked;
        item->profile.monetary_value = 100;
        return item;
    };
    boat model;
    model.cash_value = 9000;
    model.gold_value = 2;
    model.gold_only = true;
    model.engine = {slot(true)};
    model.rigs = {slot(false)};
    model.traps = {slot(true)};
    // gold_only bases the price on the gold value; one based on the 9000 in cash would be far
    // higher.
    EXPECT_EQ(model.get_sale_value(), 465);
}

TEST(BoatRules, LargeHoldsEarnLessExperienceForEachPound) {
    boat model;
    for (const auto& [hold, rate] : {std::pair(800.0f, 1.0f), {2000, 0.5f}, {90000, 1.0f / 30}}) {
        model.min_fish_storage = hold;
        EXPECT_FLOAT_EQ(model.get_exp_rate(), rate);
    }
}

TEST(BoatRules, OnlyLooksThatAreNotYetUnlockedCostGold) {
    material_flag ensign;
    boat model;
    model.material_flag = &ensign;
    model.material_groups.resize(2);
    // Groups still on index 0 add nothing, so the three amounts are for the locked flag, name and
    // colour.
    EXPECT_EQ(customization_cost(model, true, true), 25 + 5 + 10);

    ensign.unlocked = model.name_change_enabled = model.color_change_enabled = true;
    for (material_group& group : model.material_groups) group.decal_index_A = group.material_index = 1;
    EXPECT_EQ(customization_cost(model, true, true), 100);

    // One decal and one material are now unlocked, leaving 50 of the 100; the new decal B adds 25.
    model.material_groups[0].decal_layer_A_unlocked = model.material_groups[1].materials_unlocked = true;
    model.material_groups[0].decal_index_B = 2;
    EXPECT_EQ(customization_cost(model, false, false), 75);
}

}  // namespace
}  // namespace brinehold
