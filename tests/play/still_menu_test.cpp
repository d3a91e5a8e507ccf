#include "engine/backend/display.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

class StillMenu : public PlayTest {
protected:
    /// How many of so many frames reach the screen.
    long frames_shown_of(int frames) {
        auto& display = dynamic_cast<Display&>(player.renderer());
        const long before = display.frames_shown();
        for (int frame = 0; frame < frames; ++frame) {
            player.step();
            display.draw(player.scene());
        }
        return display.frames_shown() - before;
    }
};

TEST_F(StillMenu, IsDrawnOnlyWhenItChangesButTheSeaAlways) {
    play("dismiss\n tap toggle_market_prices\n wait 1");
    // Its pictures come in over the first frames, and no menu has more than this many.
    frames_shown_of(40);
    EXPECT_EQ(frames_shown_of(20), 0);

    player.hold("toggle_home");
    EXPECT_EQ(frames_shown_of(3), 1) << "the button looks pressed";
    player.release("toggle_home");
    play("wait 1");
    frames_shown_of(10);
    EXPECT_EQ(frames_shown_of(120), 2) << "the home page's countdown ticks";

    play("tap toggle_go_fishing\n wait 1");
    EXPECT_EQ(frames_shown_of(3), 3);
}

}  // namespace
}  // namespace brinehold
