#include <fmt/format.h>
#include <gmock/gmock.h>

#include "apps/driver/screen_tour.h"
#include "game/save/save_manager.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

/// The smallest screen that the game is laid out for, as a phone held sideways has it, or a larger one.
class SmallScreen : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    explicit SmallScreen(Vec2 size = {960, 540}) : PlayTest({.size = size}) {}

    void SetUp() override {
        PlayTest::SetUp();
        play(
            "dismiss\n tap toggle_go_fishing\n tap open_selection\n tap go_to_shop:fishing\n tap toggle_buy_cash\n "
            "wait 2\n dismiss");
        gather_fleet(player, boats);
        play("restart\n dismiss");
        SaveManager::instance->drone_unlocked = SaveManager::instance->screenshot_mode = true;
    }

    /// Enough for every model of the tour to have a berth.
    static constexpr std::size_t boats = 20;
};

/// Laid out as well at the common sizes above it, up to 4K.
class ScreenSize : public SmallScreen {
protected:
    ScreenSize() : SmallScreen(GetParam()) {}
};

TEST_P(ScreenSize, EveryScreenHasRoomForAFingerAndReadableText) {
    for (const Leg& leg : screen_tour()) {
        leg.set_up(player);
        follow(player, leg.route, untimed(player), [&](const TourStep& step) {
            EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << step.control << " to " << step.screen;
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSize, testing::Values(Vec2{960, 540}, Vec2{1280, 720}, Vec2{3840, 2160}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(SmallScreen, TheChartsNamesStayReadableAsItDrawsAway) {
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n tap toggle_map\n wait 1\n dismiss");
    for (int step = 0; step < 8; ++step) {
        player.tap("toggle_minus");
        player.dismiss();
        player.wait(0.1f);
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << step + 1 << " steps out";
    }
}

}  // namespace
}  // namespace brinehold
