/*
 * Drives the gauge widgets on a real HUD page and reads back their fills, colours and text. The
 * fixture fills `tier` and points `part` at it, so a test sets stats on the profile and loads them
 * through the part. Animation is checked by running a few frames, then enough time for the bars to
 * settle.
 */
#include "game/ui/guage.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/game_manager.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/fishing_manager.h"
#include "game/ui/guage_fish_size.h"
#include "game/ui/home.h"
#include "stage/screens/kit/kit.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

class Gauge : public SceneTest {
protected:
    Gauge() {
        GameManager::deltaTime = frame_seconds;
        // This weight is what the lure cases read back as "260 lbs", since their tier is set to
        // large.
        scene.add_object().add<FishingManager>().large.weight_legendary = 260;
        part.profile = &tier;
    }

    Panel page = screen_layer(scene, ScreenLayer::hud);
    guage& meter = *page.gauge();
    fishing_gear_profile tier;
    fishing_gear_data part;
};

TEST_F(Gauge, AFallShrinksInRedAndARiseGrowsIntoGreen) {
    meter.snap_target(0.8f);
    meter.set_target(0.8f);
    EXPECT_FALSE(meter.bar_secondary->shown());

    // On a fall the main bar jumps to the target and the red one trails; on a rise the green one
    // jumps and the main bar trails. Five frames close 0.21 of the 0.5 gap either way: 0.8 down to
    // 0.59, or 0.3 up to 0.51.
    meter.set_target(0.3f);
    run_frames(5);
    EXPECT_EQ(meter.bar_secondary->color, Color::red);
    EXPECT_EQ(meter.bar->fill(), 0.3f);
    EXPECT_NEAR(meter.bar_secondary->fill(), 0.59f, 0.01f);
    run_seconds(1);
    EXPECT_FALSE(meter.bar_secondary->shown());
    EXPECT_EQ(meter.current_ratio, 0.3f);

    meter.set_target(0.8f);
    run_frames(5);
    EXPECT_EQ(meter.bar_secondary->color, Color::green);
    EXPECT_EQ(meter.bar_secondary->fill(), 0.8f);
    EXPECT_NEAR(meter.bar->fill(), 0.51f, 0.01f);
}

TEST_F(Gauge, NothingOutOfNothingReadsEmptyAndDoesNotStickTheBar) {
    // NaN survives arithmetic, so if it were kept as the current ratio the bar could never move on
    // to 0.5.
    meter.snap_target(std::numeric_limits<float>::quiet_NaN());
    meter.set_target(0.5f);
    run_seconds(1);
    EXPECT_EQ(meter.bar->fill(), 0.5f);
}

TEST_F(Gauge, EachStatHasItsOwnScaleAndWords) {
    tier.max_health = 1.5f;
    tier.max_tension = 250;
    tier.gear_ratio = 4.55f;
    tier.value = 4;
    tier.luck = 0.2f;
    tier.trophy_chance = 0.0125f;
    tier.legendary_chance = 0.00025f;
    tier.fish_size = fish_size::large;
    part.health = 0.5f;

    // Fills follow each stat's own scale: health is 0.5 of 1.5, tension is 250 of 1000, and a
    // trophy chance of 0.0125 is shown ten times larger. `tier.value` serves both line length and
    // gear segments. An unknown stat reads as the legendary chance.
    const struct {
        const char *stat, *title, *words;
        float fill;
    } cases[] = {
        {"max_health", "DURABILITY", "", 0.5f},
        {"health", "HEALTH", "33%", 1.0f / 3},
        {"max_tension", "MAX TENSION", "250 lbs", 0.25f},
        {"max_tension_lure", "MAX TENSION", "260 lbs", 0.26f},
        {"gear_ratio", "GEAR RATIO", "4.6:1", 0.5f},
        {"line_length", "LINE LENGTH", "4m", 4.0f / 150},
        {"gear_segments", "GEAR SEGMENTS", "4", 0.5f},
        {"luck", "BIG BOY CHANCE", "20%", 0.8f},
        {"trophy_chance", "TROPHY CHANCE", "1.25%", 0.125f},
        {"legendary_chance", "LEGENDARY CHANCE", "0.025%", 0.025f},
        {"no such stat", "LEGENDARY CHANCE", "0.025%", 0.025f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stat);
        meter.load_fishing_gear_data(part, each.stat);
        EXPECT_EQ(meter.title->text, each.title);
        EXPECT_EQ(meter.guage_ratio->text, each.words);
        EXPECT_FLOAT_EQ(meter.target_ratio, each.fill);
    }
}

TEST_F(Gauge, ALureLightsItsSizeAndThoseItOverflowsInto) {
    guage_fish_size& sizes = *page.size_gauge();
    tier.fish_size = fish_size::large;
    tier.fish_size_overflow = 2;
    sizes.load(part);

    std::string lit;
    // One mark for each bar, in order: the lure's own size and an overflow of 2 make three
    // neighbours lit.
    for (Ref<Image>* bar : sizes.bars()) lit += (*bar)->color == Color::white ? '#' : '.';
    EXPECT_EQ(lit, ".###.");
    EXPECT_EQ(sizes.value->text, "large+2, <260 lbs");
}

TEST(ResetCountdown, CountsWholeHoursAndRunsOnBelowZero) {
    // The argument is in milliseconds. Hours are not folded into days, and below zero each part
    // carries its own sign: -65 seconds is -1m -5s.
    EXPECT_EQ(reset_countdown({(26 * 3600 + 5 * 60 + 9) * 1000}), "26h 5m 9s until quota/reward resets");
    EXPECT_EQ(reset_countdown({-65'000}), "0h -1m -5s until quota/reward resets");
}

}  // namespace
}  // namespace brinehold
