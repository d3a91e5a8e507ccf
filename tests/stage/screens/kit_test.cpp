/*
 * Tests the layout, fading and colours of the screen kit. The fixture puts panels on the HUD layer
 * of a test scene, and the tests run frames before reading areas, because a layout change shows
 * only after that. The theme test needs no scene and works on the colours alone.
 */
#include "stage/screens/kit/kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_scene.h"

namespace brinehold {
namespace {

class Kit : public SceneTest {
protected:
    Panel page() { return screen_layer(scene, ScreenLayer::hud).box(); }
    static Area area_of(Panel part) { return part.rect().screen_area(); }
};

TEST_F(Kit, ARowSharesWhatItsSizedChildrenLeaveAndClosesUpRoundHiddenOnes) {
    // The gaps take 20 and the fixed box 80, leaving 300 to share as 1 to 2, so 100 and 200. With
    // the fixed box hidden one gap goes too, and (400 - 10) / 3 = 130.
    const Panel row = page().row(10).size(400, 50).at(Anchor::bottom_left);
    const Panel fixed = row.box().width(80), single = row.box(), twice = row.box().grow(2);
    run_frames(1);
    EXPECT_EQ(area_of(fixed), (Area{{0, 0}, {80, 50}}));
    EXPECT_EQ(area_of(single), (Area{{90, 0}, {190, 50}}));
    EXPECT_EQ(area_of(twice), (Area{{200, 0}, {400, 50}}));

    fixed.hidden();
    run_frames(1);
    EXPECT_EQ(area_of(single), (Area{{0, 0}, {130, 50}}));
}

TEST_F(Kit, ACardGrowsWithItsTextAndStaysAtItsAnchor) {
    const Panel card = page().card().width(300).at(Anchor::top_right, {12, 12});
    const auto words = card.paragraph("Short.").fit();
    run_frames(2);
    const float one_line = area_of(card).size().y;

    words->text = "A much longer message, which has to be broken over several lines to fit in the card.";
    run_frames(2);
    EXPECT_GT(area_of(card).size().y, one_line + 30);
    // The top right corner must not move, so the card grows downwards.
    EXPECT_EQ(area_of(card).max, (Vec2{948, 528}));
    EXPECT_FALSE(words->overflows());
}

TEST_F(Kit, APanelFadesInUnlessItWasOnlyHiddenForAnInstant) {
    const Panel panel = page().hidden().fades_in();
    panel.object().show();
    EXPECT_EQ(panel->opacity, 0);
    run_seconds(0.3f);

    // No frame runs between hiding and showing, so the fade must not start again from 0.
    panel.object().hide();
    panel.object().show();
    EXPECT_EQ(panel->opacity, 1);
}

TEST(Theme, EveryInkReadsOnEverySurface) {
    const auto luminance = [](Color color) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    using namespace theme;
    // White behind the translucent glass is its brightest case, and so the hardest one for light
    // inks.
    const Color glass_over_white = lerp(Color::white, glass.with_alpha(1), glass.a);
    for (const Color ink : {foam, mist, brass, lagoon, kelp, coral})
        for (const Color surface : {abyss, deep, hull, glass_over_white})
            EXPECT_GE((luminance(ink) + 0.05f) / (luminance(surface) + 0.05f), 4.5f);
}

}  // namespace
}  // namespace brinehold
