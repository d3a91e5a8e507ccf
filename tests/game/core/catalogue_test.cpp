/*
 * Fixes the numbers behind a catch: the band a fish falls in, what it weighs and pays, which
 * tackle or trap it accepts, and how gear wears. The Species fixture links one fish, one lure and
 * one spot, and feeds the scene scripted draws, so outcomes follow from the numbers a test puts
 * in. Tests that change the fish's stars, type or depth call derive_values() again before they
 * check the effect.
 */
#include <deque>

#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_profile.h"
#include "game/fishing/rig_fishing.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct ScriptedDraws : RandomSource {
    std::deque<float> draws;

    float value() override {
        // An empty queue makes at() throw, so a rule that draws more often than the test planned
        // fails.
        const float draw = draws.at(0);
        draws.pop_front();
        return draw;
    }
};

/// A one-star, small, top-water fish, and a spot whose lure suits it, 30 metres out.
class Species : public testing::Test {
protected:
    Species() {
        fish.derive_values(table);
        spot.legendary_chance = 0.01f, spot.trophy_chance = 0.05f, spot.large_chance = 0.1f;
        spot.fish_size = fish_size::small;
        spot.data_lure->metadata = &lure;
        spot.data_lure->profile = &lure_tier;
        GameManager::instance = game;
        game.rig_fishing = rig;
        rig.distance = 30;
    }

    // These two stand alone here, without the scene that their hooks expect.
    struct QuietGame : GameManager {
        void on_create() override {}
    };
    struct QuietRig : rig_fishing {
        void on_create() override {}
        void on_enable() override {}
        void on_disable() override {}
    };

    bool bites(float draw, float proximity = 1) {
        random.draws = {draw};
        return fish.check_tackle(proximity, spot);
    }

    // Declared before the scene, which is given its address, so that it is built first and
    // destroyed later.
    ScriptedDraws random;
    Scene scene{Platform{.random = &random}};
    GameManager& game = scene.add_object().add<QuietGame>();
    rig_fishing& rig = scene.add_object().add<QuietRig>();
    // Rising pairs of weight and length. Bands lie between neighbouring pairs: q3 runs from 4, 30
    // to 8, 40, so a place of 0.5 gives 6 and 35.
    const fish_profile table{1, 10, 2, 20, 4, 30, 8, 40, 16, 50, 32, 72};
    metadata fish{.rod = true, .prefers_trolling = true, .size = fish_size::small};
    metadata_fishing_gear lure{.type = fishing_gear_type::lure};
    fishing_gear_profile lure_tier{.star_rating = 1};
    fishing_profile spot;
};

TEST_F(Species, TheFirstDrawPicksTheBandAndTheSecondThePlaceInIt) {
    using enum fish_distribution_type;
    const struct {
        float draw, place;
        fish_distribution_type band;
        float weight, length;
        int most_waves, exp, bucks;
    } cases[] = {
        {0.01f, 1, legend, 32, 72, 7, 2000, 726}, {0.05f, 0, trophy, 8, 40, 6, 500, 182},
        {0.1f, 0.5f, q3, 6, 35, 4, 150, 55},      {0.617f, 0, q1, 1, 10, 2, 25, 10},
        {0.618f, 1, q2, 4, 30, 3, 100, 37},       {0.95f, 0, q3, 4, 30, 4, 100, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // The first draw picks the band and the third the place in it. The experience figures fit
        // 25 per unit of weight, times 2.5 for trophy and legend: 32 x 25 x 2.5 = 2000.
        random.draws = {c.draw, 1, c.place, 1};
        fish.generate_fish(spot);
        const handline_fishing_data& hooked = spot.fish_data;
        EXPECT_EQ(hooked.distribution_type, c.band);
        EXPECT_EQ(hooked.weight, c.weight);
        EXPECT_EQ(hooked.size, c.length);
        EXPECT_EQ(hooked.waves, c.most_waves);
        EXPECT_EQ(hooked.exp_reward, c.exp);
        EXPECT_EQ(hooked.fish_bucks, c.bucks);
        EXPECT_EQ(hooked.distance_trigger, 19);
    }
}

TEST_F(Species, ASharkIsWaryOutgrowsItsBandAndPaysByItsStars) {
    fish.is_shark = true;
    fish.star_rating = 3;
    fish.derive_values(table);
    EXPECT_FLOAT_EQ(fish.idle_hook_chance, 0.1f);
    EXPECT_FLOAT_EQ(fish.trolling_hook_chance, 0.15f);

    // A draw of 0.5 lands in q1, between weights 1 and 2, yet the shark weighs 6. The one-star
    // fish of weight 6 above earns 150; with three stars it is 50.
    random.draws = {0.5f, 0, 1, 0};
    fish.generate_fish(spot);
    EXPECT_EQ(spot.fish_data.weight, 6);
    EXPECT_EQ(spot.fish_data.exp_reward, 50);
    EXPECT_EQ(spot.fish_data.fish_bucks, 24);
}

TEST_F(Species, TheChanceOfABiteFollowsProximityDistanceAndTrolling) {
    const auto expect_chance = [&](float chance, float proximity) {
        // A bite needs a draw below the chance, so probing 0.001 to either side pins the value.
        EXPECT_TRUE(bites(chance - 0.001f, proximity)) << chance;
        EXPECT_FALSE(bites(chance + 0.001f, proximity)) << chance;
    };
    expect_chance(0.5f, 1);
    expect_chance(0.0809f, 0);
    // A quarter of the fixture's 30 metres halves the chance to 0.25. Hiding the rig then counts
    // as trolling, which this fish prefers, and 0.25 x 1.5 = 0.375.
    rig.distance = 7.5f;
    expect_chance(0.25f, 1);
    rig.hide();
    expect_chance(0.375f, 1);
}

TEST_F(Species, OnlySuitableTackleGetsABite) {
    spot.fish_size = fish_size::very_small;
    // A draw of 0 passes any positive chance, so a refusal in this test comes from the tackle.
    EXPECT_FALSE(bites(0));
    spot.fish_size = fish_size::medium;
    EXPECT_FALSE(bites(0));
    lure_tier.fish_size_overflow = 1;
    EXPECT_TRUE(bites(0));

    spot.depth_type = depth_profile::mid;
    EXPECT_FALSE(bites(0));
    fish.catch_all = true;
    EXPECT_TRUE(bites(0));

    // Five stars rule out the one-star lure even for a catch-all fish. A hook then needs bait, and
    // the right one.
    fish.star_rating = 5;
    fish.derive_values(table);
    EXPECT_FALSE(bites(0));
    lure.type = fishing_gear_type::hook;
    EXPECT_FALSE(bites(0));
    metadata_fishing_gear bait{.bait_type = bait_type::shrimp};
    spot.bait_metadata = &bait;
    EXPECT_FALSE(bites(0));
    bait.bait_type = bait_type::squid;
    EXPECT_TRUE(bites(0));
}

TEST_F(Species, GearMustBeAtItsDepthUnlessItIsACrustacean) {
    metadata_gear long_line{.name = "long_line", .type = gear_type::long_line};
    gear_data gear(long_line);
    EXPECT_FALSE(fish.match_trap(gear));
    fish.trap_ids = {"rod", "long_line"};
    EXPECT_TRUE(fish.match_trap(gear));
    EXPECT_EQ(fish.bait_modifier(gear), 1);

    fish.depth = depth_profile::bottom;
    fish.derive_values(table);
    // Being listed in trap_ids is not enough once the depths differ.
    EXPECT_FALSE(fish.match_trap(gear));
    EXPECT_EQ(fish.bait_modifier(gear), 0.33f);
    EXPECT_EQ(fish.get_bait(), "clam, crab");

    fish.type = fish_type::crustaceans;
    fish.derive_values(table);
    EXPECT_TRUE(fish.match_trap(gear));
    EXPECT_EQ(fish.get_bait(), "-");
}

TEST(Gear, WearsOutAndCostsItsLostResaleValueToRepair) {
    metadata_gear pot{.deterioration_rate = 0.25f};
    gear_data gear(pot);
    gear.profile.monetary_value = 99;
    gear.health = 0.5f;
    EXPECT_EQ(gear.calculate_repair_cost(), 32);
    EXPECT_TRUE(gear.deteriorate());
    // This wear lands exactly on 0 and still returns true; the next has nothing left to take and
    // returns false.
    EXPECT_TRUE(gear.deteriorate());
    EXPECT_FALSE(gear.deteriorate());
    EXPECT_EQ(gear.health, 0);
}

}  // namespace
}  // namespace brinehold
