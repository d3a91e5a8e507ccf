/*
 * Tests what happens to a boat around its berth: paint, lettering, decals and flags, pier space, a
 * quota reset, a sale, and the ways back from the marina page, fleet list and chart. SetUp starts
 * from a skipjack in berth 1 and 200 gold, with toggle_go_fishing tapped. New looks are tried on
 * first and last once toggle_buy_gold is tapped, so tests leave, switch boats or restart to see
 * which are kept. Later reads go through current() and hull() again, as a restart or a visit to a
 * berth can change the current boat.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/widgets/rect.h"
#include "game/boat/customize.h"
#include "game/boat/customize_buttons.h"
#include "game/boat/dock.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/ui/main_menu.h"
#include "game/ui/settings.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class Berth : public HarbourTest {
protected:
    void SetUp() override {
        HarbourTest::SetUp();
        give_boat("skipjack", 1);
        wallet().gold = 200;
        player.tap("toggle_go_fishing");
    }

    static material_group& hull() { return current().material_groups.at(0); }

    void paint(const std::string& swatch) { play("tap toggle_paint\ntap " + swatch + "\ntap done"); }

    /// By way of the chart and the marina's card.
    void open_marina_page() {
        play("tap toggle_map\nwait 1\ndismiss");
        play("tap toggle_marina\ntap toggle_port_info\nwait 1");
    }
};

TEST_F(Berth, PaidLooksLastAndADiscardOnlyUndoesWhatCameAfter) {
    player.tap("go_to_customize");
    paint("toggle_button_color#5");
    const Color paid = hull().color;
    play("tap toggle_name\ntap update_name\ntype II\ntap done");
    play("tap toggle_decals\ntap toggle_decal_texture_right\ntap done");
    play("tap toggle_flag\ntap toggle_flag#2\ntap done\ntap toggle_buy_gold");
    // One purchase covers all four changes: 10 + 5 + 25 + 25 = 65, which leaves 135.
    EXPECT_EQ(wallet().gold, 200 - 10 - 5 - 25 - 25);
    EXPECT_FALSE(player.can_reach("toggle_buy_gold"));

    const TexturePtr finish = hull().local_material->texture;
    // These changes are left unpaid and refused at toggle_mods_no, so the hull must go back to the
    // paid color, not to the factory one.
    play("tap toggle_paint\ntap toggle_button_color#9\ntap toggle_tab_paint_material\ntap toggle_material#4\ntap done");
    play("tap back\ntap toggle_mods_no\nexpect screen dock");
    EXPECT_EQ(hull().color, paid);
    EXPECT_EQ(hull().local_material->texture, finish);

    play("restart\ntap toggle_go_fishing");
    EXPECT_EQ(hull().color, paid);
    EXPECT_EQ(hull().decal_index_A, 1);
    EXPECT_EQ(current().material_flag->name, "Canada");
    EXPECT_TRUE(current().boat_name.ends_with("II"));
    EXPECT_EQ(wallet().gold, 135);
}

TEST_F(Berth, TheFlagRowShowsOnlyWholeFlagsUntilItIsScrolled) {
    play("tap go_to_customize\ntap toggle_flag\nwait 0.5");
    const customize& style = *ui_hud::instance->dock->customize;
    const Rect& row = *style.flag_bar_national_content->object().parent()->widget();
    for (const Vec2 size : {Vec2{960, 540}, Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{3840, 2160}}) {
        player.input().resize(size);
        player.wait(0.2f);
        // Half a pixel of slack keeps rounding from turning a whole tile into a cut one.
        const Area room = row.screen_area().grown(0.5f);
        int whole = 0;
        for (const Ref<button_flag>& flag : style.flag_buttons) {
            // Skips flags that are inactive or belong to another list.
            if (!flag->object().active() || !flag->object().is_within(style.flag_bar_national_content->object()))
                continue;
            const Area tile = flag->rt->screen_area();
            const bool inside = room.contains(tile.min) && room.contains(tile.max);
            whole += inside;
            // A tile that isn't wholly inside may share no more than a sliver with the row: the
            // overlap, shrunk by one, must be empty.
            EXPECT_TRUE(inside || room.overlap(tile).grown(-1).empty()) << size.x << " by " << size.y;
        }
        // Without a minimum, a row showing no flags at all would pass.
        EXPECT_GE(whole, 5) << size.x << " by " << size.y;
    }
}

TEST_F(Berth, EachPartLayerAndLetteringKeepsItsOwnLook) {
    // A copy, not a reference, so the factory look is still there to compare with after the
    // repainting.
    const material_group factory_hull = hull();
    const auto mix_a_color = [&] { play("tap show_color_picker\ntap 1150,90"); };
    play("tap go_to_customize\ntap toggle_name\ntap update_name_font:2");
    mix_a_color();
    const Color lettering = current().boat_name_color;
    play("tap done\ntap toggle_paint\ntap toggle_paint_left\nexpect text \"Trim\"\ntap toggle_button_color#10");
    play("tap toggle_tab_paint_material\ntap toggle_material#2\ntap slider_material_tiling");
    play("tap done\ntap toggle_decals\ntap toggle_layer:B\ntap toggle_decal_texture_left");
    play("tap value_paint_transparency\ntap slider_scale_x");
    mix_a_color();
    const Color decal = hull().decal_color_B;
    play("tap done\ntap toggle_buy_gold\nrestart\ntap toggle_go_fishing");

    EXPECT_EQ(current().boat_name_font_index, 2);
    EXPECT_EQ(current().boat_name_color, lettering);
    EXPECT_EQ(current().material_groups.back().color, Color::hex(0xee7b22));
    EXPECT_GT(current().material_groups.back().scale.x, 2);
    EXPECT_EQ(hull().color, factory_hull.color);
    const auto& [layer_A, layer_B] = hull().local_material->decals;
    EXPECT_EQ(layer_A.color, factory_hull.decal_color_A);
    // One step left from the first decal wraps round to the last.
    EXPECT_EQ(layer_B.texture, ui_hud::instance->decals.back());
    EXPECT_EQ(layer_B.color, decal);
    // Compared without alpha, which the transparency slider alone would have changed.
    EXPECT_NE(decal.rgb(), factory_hull.decal_color_B.rgb());
    // The tap lands in the middle of the transparency slider, hence about a half.
    EXPECT_NEAR(decal.a, 0.5f, 0.05f);
    EXPECT_GT(layer_B.tiling.x, 2);
}

TEST_F(Berth, OneBoatsNewPaintIsNeitherShownOnNorChargedToTheNext) {
    // The sister is the same model, so paint that leaked into shared data would show on her.
    boat& sister = give_boat("skipjack", 2);
    const Color factory = sister.material_groups[0].color;
    current().color_change_enabled = true;
    player.tap("go_to_customize");
    paint("toggle_button_color#11");
    play("tap back\nexpect screen dock");

    visit_berth(2);
    player.tap("go_to_customize");
    EXPECT_FALSE(player.can_reach("toggle_buy_gold"));
    EXPECT_EQ(hull().local_material->color, factory);
}

TEST_F(Berth, TheArrowsStepTheWayThatTheyPointFromEitherSide) {
    for (const float orbit : {-130.0f, -50.0f, 50.0f, 130.0f}) {
        // Each pass starts again from berth 1, because the arrow has moved the current berth
        // along.
        visit_berth(1);
        game().rig_camera->vcam_freelook->horizontal.value = orbit;
        player.wait(2);
        const Vec3 start = game().current_boat_point->object().position();
        const Vec3 rightwards = game().rig_camera->root_cam->object().right();
        player.tap("move_right");
        // The move, projected on the camera's right taken before the tap, must be positive,
        // whichever side the camera looks from.
        EXPECT_GT(dot(game().current_boat_point->object().position() - start, rightwards), 0) << orbit;
    }
    visit_berth(0);
    // Berth 0 is at one end, so exactly one arrow may be reachable.
    EXPECT_NE(player.can_reach("move_left"), player.can_reach("move_right"));
}

TEST_F(Berth, PierSpaceIsPaidInCashOrElseInGold) {
    const auto& berths = home().boat_points;
    const int last = int(berths.size()) - 1;
    // The cash pays for the last berth exactly and the gold for the one before it, so the second
    // round finds no cash and has to use gold through the same button. A third try finds neither
    // and leads to purchase_gold.
    wallet().cash = float(berths[last]->cost_cash);
    wallet().gold = berths[last - 1]->cost_gold;
    for (const int index : {last, last - 1}) {
        visit_berth(index);
        play("tap build_pier_spot_cash\nexpect text \"Pier space constructed\"\ndismiss");
        EXPECT_TRUE(player.can_reach("open_selection"));
    }
    EXPECT_EQ(wallet().cash, 0);
    EXPECT_EQ(wallet().gold, 0);

    visit_berth(last - 2);
    play("tap build_pier_spot_cash\nexpect screen purchase_gold\nrestart");
    EXPECT_FALSE(home().boat_points[last]->locked);
    EXPECT_TRUE(home().boat_points[last - 2]->locked);
}

TEST_F(Berth, AQuotaResetIsOfferedOnlyOnceSomethingIsCounted) {
    EXPECT_FALSE(player.can_reach("toggle_reset_quota"));
    EXPECT_TRUE(player.can_reach("toggle_auto_soak"));
    current().add_fish(species("bluefish"), 5, true);
    const int chips = wallet().auto_soaks_remaining;
    visit_berth(1);
    player.tap("toggle_reset_quota");
    EXPECT_EQ(current().current_fish_quota, 0);
    // The reset is paid from the same count as the soaks.
    EXPECT_EQ(wallet().auto_soaks_remaining, chips - current().blue_chip_cost);
}

TEST_F(Berth, SellingABoatFreesItsBerthAndLeavesTheCaptainsAndThePropsForTheNext) {
    play("tap deploy\ndismiss");
    ui_hud::instance->main_menu->settings->toggle_gender();
    current().update_avatar_position();
    play("tap open\ntap back\ntap toggle_notification");
    play(
        "tap go_to_maintenance\ntap toggle_sell_boat\nexpect text \"Sell your boat for $\"\ntap toggle_sell_yes\nwait "
        "1");
    EXPECT_EQ(home().boat_points[1]->boat_point_state, boat_point_state::empty);
    // The two avatars are held by the game, not by the boat, and have to be there still after the
    // boat is sold.
    EXPECT_TRUE(game().male_avatar && game().female_avatar);
    EXPECT_FALSE(game().current_fishing_profile);

    open_marina_page();
    play("expect text \"Vacant\"\ntap toggle_boat_point#2\nwait 1\nexpect screen dock");
    give_boat("skipjack", 1);
    put_to_sea(1);
    play("tap open\nexpect screen fishing_cast");
}

TEST_F(Berth, ABerthOnTheMarinaPageBringsTheWorldBack) {
    open_marina_page();
    play("expect text \"Build pier spot for $\"\ntap toggle_market_chart\nexpect text \"Crustacean\"");
    play("tap toggle_boat_list\ntap toggle_boat_point#2\nwait 1\nexpect screen dock");
    EXPECT_EQ(current().object().parent(), game().boat_group.get());
    EXPECT_TRUE(game().world->shown() && game().rig_camera->root_cam->live());
}

TEST_F(Berth, AfterQuittingAtSeaTheEmptyBerthFindsTheBoatOnTheMap) {
    visit_berth(0);
    EXPECT_FALSE(player.can_reach("find_boat_at_sea"));
    put_to_sea(1, {3000, 800});
    play("tap toggle_radio\ntap toggle_save\nrestart\ndismiss\ntap \"Go fishing\"");
    play("tap find_boat_at_sea\nexpect screen map\nexpect text \"Tap a boat's marker\"");
    const Vec3 away = owned(0).object().position();
    // Makes sure the boat is far from home, so a chart centred on the harbour couldn't pass the
    // next check.
    ASSERT_GT(glm::distance(away, home().object().position()), 2000);
    const Camera& chart = *GameManager::instance->map->camera_map;
    // 640,360 is the middle of a 1280 by 720 screen.
    EXPECT_LT(glm::distance(Vec2{chart.world_to_screen(away)}, {640, 360}), 2);
}

TEST_F(Berth, TheFleetListLeadsBackToABoatAtSea) {
    put_to_sea(1);
    visit_berth(1);
    open_marina_page();
    play("tap show_fleet\ntap toggle_boat_tile\nwait 1\nexpect screen boat");
    EXPECT_TRUE(owned(0).is_current() && owned(0).driving && owned(0).object().active());
}

}  // namespace
}  // namespace brinehold
