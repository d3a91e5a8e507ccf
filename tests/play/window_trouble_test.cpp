// What the machine may do to the game at the worst moment: with a fish on the line.
#include <gmock/gmock.h>

#include "apps/driver/monkey/checks.h"
#include "engine/graphics/renderer.h"
#include "play/rod_test.h"

namespace brinehold {
namespace {

// Starts each test with a fish hooked and a finger on the reel. The assertion at the end of SetUp
// keeps a test from running without a fight.
class InMidFight : public RodTest {
protected:
    void SetUp() override {
        RodTest::SetUp();
        cast();
        wait_for_strike();
        player.hold("reel_hold");
        player.wait(0.5f);
        ASSERT_TRUE(manager().fish_on);
    }

    // Looks at the numbers first, then plays the fight to its end and keeps the fish, so a game
    // that only appears to carry on would still fail.
    void expect_the_fish_can_still_be_landed() {
        check_numbers(player);
        ASSERT_TRUE(bot.angler.fight());
        bot.angler.keep_fish();
        EXPECT_GT(read_boat().hold, 0);
    }
    bool reeling() const {
        return std::ranges::any_of(player.controls(), [](const SeenControl& seen) {
            return seen.name == "reel_hold" && seen.control->pressed();
        });
    }
};

TEST_F(InMidFight, ALongStallPassesLikeOneSlowFrame) {
    for (const float seconds : {2.0f, 60.0f, 3 * 3600.0f}) {
        const BoatReading before = read_boat();
        const float game_time = player.scene().game_time();
        player.stall(seconds);
        // However long the stall, game time advances by one longest frame. Three hours must not
        // let the fish go or burn fuel.
        EXPECT_NEAR(player.scene().game_time() - game_time, Scene::longest_frame_seconds, 0.001f);
        EXPECT_LT(glm::distance(read_boat().position, before.position), 1);
        EXPECT_NEAR(read_boat().fuel, before.fuel, 1);
        ASSERT_TRUE(manager().fish_on) << "after " << seconds << " s";
    }
    player.release("reel_hold");
    expect_the_fish_can_still_be_landed();
}

TEST_F(InMidFight, AMinimisedWindowLetsGoOfTheReelAndComesBackToTheFight) {
    player.renderer().draw(player.scene());
    // Holds the reel by key as well as by finger, so letting go has to clear both.
    play("key_down space");
    ASSERT_TRUE(reeling());

    player.input().release_all();
    // Fifty stalls of 0.1 seconds stand for five seconds without drawing.
    for (int frame = 0; frame < 50; ++frame) player.stall(0.1f);
    EXPECT_FALSE(reeling());

    player.renderer().draw(player.scene());
    player.release("reel_hold");
    expect_the_fish_can_still_be_landed();
}

TEST_F(InMidFight, AResizeKeepsTheFingerOnTheReelAndEveryControlInReach) {
    const auto in_reach = [&] {
        std::vector<std::string> names;
        for (const SeenControl& seen : player.controls()) names.push_back(seen.name);
        return names;
    };
    const std::vector<std::string> before = in_reach();
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{700, 900}, Vec2{1024, 768}}) {
        // A window may pass through no size at all on its way.
        for (const Vec2 passing : {Vec2{0}, Vec2{1}, size}) {
            player.input().resize(passing);
            // A frame runs at each size, so layout also has to get through a width and height of
            // 0.
            player.step();
        }
        // The names are compared in order, so a control that is lost, added or moved in the list
        // fails.
        EXPECT_EQ(in_reach(), before) << size.x << "x" << size.y;
        EXPECT_TRUE(reeling());
    }
    player.release("reel_hold");
    EXPECT_THAT(layout_faults(player.scene()), testing::IsEmpty());
    expect_the_fish_can_still_be_landed();
}

}  // namespace
}  // namespace brinehold
