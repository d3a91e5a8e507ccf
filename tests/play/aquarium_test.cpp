/*
 * Opens the aquarium screen as a player would and checks the model on show, its framing by the
 * camera and the way between tiles. A caught species appears in its own colours with its details,
 * an uncaught one as a black, locked silhouette. A newly chosen fish needs time to swim into
 * place, so checks of its position follow a wait of several seconds.
 */
#include "game/fishing/aquarium.h"

#include <algorithm>

#include "apps/driver/screen_reader.h"
#include "engine/base/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/widgets/widgets.h"
#include "game/boat/rig_camera.h"
#include "game/fishing/aquarium_fish.h"
#include "game/fishing/fish.h"
#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"
#include "play/rod_test.h"

namespace brinehold {
namespace {

class Aquarium : public RodTest {
protected:
    void visit() {
        ui_hud::instance->switch_menu(menu_state::main_menu_career);
        play("wait 1\n dismiss\n tap toggle_aquarium\n expect screen aquarium\n wait 1");
    }
    static aquarium& screen() { return *ui_hud::instance->aquarium; }
    // This needs a fish already chosen, as it follows the current prop without a check.
    static fish& shown_model() { return *screen().current_fish_prop->fish; }
    static int fish_in_the_tank() { return int(game().aquarium_scene->find_all<fish>().size()); }
    void choose(const std::string& name) {
        player.scroll_to('"' + name + '"');
        player.tap('"' + name + '"');
    }
};

TEST_F(Aquarium, ALandedFishSwimsThereInItsColoursAndAtItsSizeAmongSilhouettes) {
    cast();
    wait_for_strike();
    reel_until("fishing_results");
    // The catch is copied while the results are still up, so the later checks do not depend on
    // what the fishing spot holds after the fish is kept.
    const handline_fishing_data caught = spot().fish_data;
    play("dismiss\n tap toggle_keep\n wait 1");
    visit();

    choose(caught.metadata->name);
    player.wait(8);
    EXPECT_EQ(screen().weight->text, format_fixed(caught.weight, 3) + " lbs");
    for (const char* text : {" inches", "6/1/2026", "BAITMASTER DOCKSIDE"}) EXPECT_TRUE(player.shows(text)) << text;
    EXPECT_FALSE(screen().current_aquarium_tile->locked->shown());
    EXPECT_FALSE(screen().instructions->shown());
    EXPECT_EQ(shown_model().mesh_renderer->material()->color, Color::white);
    // The size is in inches and the model in metres: 0.0254 converts, so a fish of 20 inches must
    // measure about 0.508 from end to end.
    EXPECT_NEAR(shown_model().mesh_renderer->bounds().size().z, caught.size * 0.0254f, 0.02f);
    const Vec2 framed{shorthand::camera_rig().root_cam->world_to_screen(shown_model().center_bone->position())};
    EXPECT_LT(glm::distance(framed, screen().center->screen_position()), 2);

    choose("Swordfish");
    // Counted at once after the choice, while the old fish is still leaving; 8 seconds later only
    // the new one is left.
    EXPECT_EQ(fish_in_the_tank(), 2) << "one leaves as the other arrives";
    player.wait(8);
    EXPECT_EQ(fish_in_the_tank(), 1);
    EXPECT_TRUE(screen().current_aquarium_tile->locked->shown());
    EXPECT_TRUE(screen().instructions->shown());
    EXPECT_FALSE(player.shows(" lbs"));
    EXPECT_EQ(shown_model().mesh_renderer->material()->color, Color::black);

    play("key escape\n expect screen main_menu_career");
    visit();
    // Leaving the screen must clear the tank, so a second visit starts with no fish and no window.
    EXPECT_EQ(fish_in_the_tank(), 0);
    EXPECT_FALSE(screen().window->shown());
}

TEST_F(Aquarium, AFishAtRestLiesBetweenTheArrowsOnAnyScreen) {
    visit();
    // The shapes run from 4:3 to 20:9, since the arrows and the framing shift with the screen.
    for (const Vec2 size : {Vec2{960, 540}, Vec2{1024, 768}, Vec2{2400, 1080}, Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + " by " + std::to_string(int(size.y)));
        player.input().resize(size);
        play("wait 0.5\n tap toggle_right\n wait 8");
        const Camera& eye = *shorthand::camera_rig().root_cam;
        const Bounds box = shown_model().mesh_renderer->bounds();
        // It starts inside out, so that the first corner sets both ends.
        Area seen{Vec2{1e9f}, Vec2{-1e9f}};
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose between the low and high side on x, y and z: corner 5 is
            // high x, low y, high z. The eight projected points give the area the fish can cover
            // on screen.
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 pixel{eye.world_to_screen(point)};
            seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
        }
        for (const SeenControl& arrow : player.controls())
            if (arrow.name == "toggle_left" || arrow.name == "toggle_right")
                EXPECT_TRUE(seen.overlap(arrow.area).empty()) << arrow.name;
        const Vec2 framed{eye.world_to_screen(shown_model().center_bone->position())};
        EXPECT_LT(glm::distance(framed, screen().center->screen_position()), 2);
    }
}

TEST_F(Aquarium, TheArrowsWrapRoundAndKeepTheirOwnPlace) {
    visit();
    const Refs<aquarium_tile>& tiles = screen().aquarium_tiles;
    // The first left lands on the first tile, the next wraps to the last, and right wraps back.
    // Tapping the fourth tile shows it without moving the arrows' place, so right then goes to the
    // second tile, not the fifth.
    for (const auto& [control, tile] : {std::pair{"toggle_left", tiles.front()},
                                        {"toggle_left", tiles.back()},
                                        {"toggle_right", tiles.front()},
                                        {"toggle#4", tiles[3]},
                                        {"toggle_right", tiles[1]}}) {
        player.tap(control);
        EXPECT_EQ(screen().title->text, tile->title->text) << control;
        // Exactly one tile may be highlighted, so each choice must also clear the one before it.
        EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& each) { return each->bg->shown(); }), 1) << control;
    }
    player.tap("toggle_fishing_guide");
    EXPECT_TRUE(ui_hud::instance->info_stripe->fish_icon->live());
    EXPECT_EQ(ui_hud::instance->info_stripe->fish_icon->sprite, tiles[1]->icon->sprite);
}

}  // namespace
}  // namespace brinehold
