/*
 * Plays the handling of a small boat carried by a larger one: lifting it onto the davit, moving
 * fish and fuel across, launching it, and keeping the link between the two through a restart or a
 * change of davit. The Dinghy tests start with both boats at sea, bring them together under the
 * beam or side by side, answer the offer that appears, and check the boats' own state as well as
 * the screens. The MotherShip tests start without those two boats and build their case from a save
 * or a direct call.
 */
#include "engine/graphics/camera.h"
#include "game/boat/davit.h"
#include "game/boat/rig_camera.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

/// A tender with a davit lies at sea, and the player is in a dinghy some way off.
class Dinghy : public HarbourTest {
protected:
    void SetUp() override {
        HarbourTest::SetUp();
        give_boat("good_turn", 1, {"davit"});
        give_boat("puddle_jumper", 2);
        put_to_sea(1);
        put_to_sea(2, open_water + Vec2{0, 120});
    }

    // Boats are found by the order in which they were given, so one that a test gives later does
    // not shift these two. The lookup is made on each call, which is why the checks after a
    // restart can use it too.
    static boat& tender() { return owned(0); }
    static boat& dinghy() { return owned(1); }

    void come_under_the_davit() {
        put_boat(chart_position(*tender().davit_rig->beam));
        settle();
    }

    void store_dinghy() {
        come_under_the_davit();
        play("expect text \"Tap to store this boat.\"\ntap toggle_notification\nexpect screen dinghy_menu");
    }

    // Reads whichever boat the player has at the time: the tender while the dinghy hangs aboard,
    // the dinghy once it is launched. The boat also covers some distance, which the tests rely on.
    float fuel_for_a_short_run() {
        const float before = read_boat().fuel;
        set_lever(1);
        player.wait(6);
        set_lever(0);
        return before - read_boat().fuel;
    }

    /// Taps it where the camera sees it.
    void tap_boat(const boat& target) {
        // Aims half a unit above the boat's origin. The target has to be in the camera's view, or
        // the pixel means nothing.
        const Vec3 pixel = game().rig_camera->root_cam->world_to_screen(target.object().position() + axis::up * 0.5f);
        player.tap(fmt::format("{:.0f},{:.0f}", pixel.x, pixel.y));
    }
};

TEST_F(Dinghy, IsLiftedAboardEmptiedRefuelledAndLaunchedAgain) {
    dinghy().add_fish(species("bluefish"), 30, true);
    dinghy().current_fuel_capacity = 900;
    const Vec2 pick_up = chart_position(*tender().davit_rig->beam);
    set_lever(1);
    // Full lever as far as a point 50 short in x, then 0.4 for the rest, until the offer shows.
    bot.helm.steer_to(pick_up - Vec2{50, 0});
    set_lever(0.4f);
    bot.helm.steer_for(pick_up, [&] { return player.shows("Tap to store this boat."); });
    play("tap toggle_notification\nexpect screen dinghy_menu\nexpect text \"30 lbs\"");
    EXPECT_TRUE(tender().is_current());

    // The dinghy holds 30 against a quota of 25, so the tender must end with 25 and the dinghy
    // with nothing: the 5 over the quota do not stay behind in it.
    tender().fish_quota = 25;
    play(
        "tap toggle_transfer\ntap toggle_set_all_max\ntap toggle_transfer_continue\nexpect text \"fish "
        "quota\"\ndismiss");
    EXPECT_EQ(tender().current_fish_value, 25);
    EXPECT_TRUE(dinghy().fish_inventory.empty());

    const float tender_fuel = tender().current_fuel_capacity;
    player.tap("toggle_refuel");
    EXPECT_EQ(dinghy().current_fuel_capacity, dinghy().fuel_capacity);
    EXPECT_LT(tender().current_fuel_capacity, tender_fuel - 100);

    player.tap("back");
    EXPECT_GT(fuel_for_a_short_run(), 5);
    // The run has moved the tender, so a dinghy that was not carried along would now be farther
    // than 1 from the davit's centre.
    EXPECT_LT(distance(dinghy().object().position(), tender().davit_rig->center_point->position()), 1);

    play("tap toggle_dinghy\ntap toggle_drop_boat\nexpect screen boat\nwait 2");
    EXPECT_TRUE(dinghy().is_current() && dinghy().deployed);
    EXPECT_FALSE(tender().stored_boat);
    EXPECT_NEAR(dinghy().object().position().y, 0, 1.5f);
    EXPECT_GT(fuel_for_a_short_run(), 20);
}

TEST_F(Dinghy, IsStillOnItsDavitAfterARestartAndKeepsTheTenderFromBeingSold) {
    store_dinghy();
    play("tap back\ntap toggle_radio\ntap toggle_tow\ntap toggle_tow_yes\nrestart");
    EXPECT_EQ(tender().stored_boat.get(), &dinghy());
    visit_berth(tender().boat_point->index);
    EXPECT_TRUE(dinghy().object().active());
    play("tap go_to_maintenance\ntap toggle_sell_boat\nexpect text \"You must unload your dinghy\"");
}

TEST_F(Dinghy, TheOfferToTransferEndsWhenTheBoatsPart) {
    game().set_current_boat(tender());
    tender().start_driving();
    ui_hud::instance->switch_menu(menu_state::boat);
    dinghy().add_fish(species("bluefish"), 30, true);
    dinghy().object().set_position(tender().object().to_world({7, 0, 0}));
    settle();
    // The offer has to be there first; otherwise its absence after the boats part would prove
    // nothing.
    ASSERT_TRUE(player.can_reach("toggle_notification"));
    fuel_for_a_short_run();
    player.wait(10);
    EXPECT_FALSE(player.can_reach("toggle_notification"));
    EXPECT_FALSE(tender().boat_alongside);
}

TEST_F(Dinghy, ABoatAlongsideHandsOverItsFishWithoutDisplacingTheStoredDinghy) {
    store_dinghy();
    player.tap("back");
    boat& visitor = give_boat("puddle_jumper", 1);
    visitor.add_fish(species("bluefish"), 30, true);
    put_to_sea(1, open_water + Vec2{0, 120});

    come_under_the_davit();
    EXPECT_FALSE(player.shows("Tap to store"));

    // Astern of the tender and looking at it, then close along its side.
    put_boat(chart_position(tender().object()) -
             Vec2{visitor.object().forward().x, visitor.object().forward().z} * 50.0f);
    settle();
    tap_boat(tender());
    play("tap toggle_switch_boat\nwait 1");
    ASSERT_TRUE(tender().is_current() && tender().driving);
    visitor.object().set_position(tender().object().to_world({7, 0, 0}));

    // The quota of 5 is far below the visitor's 30, yet all 30 must arrive: this transfer is not
    // cut to the quota as the stored dinghy's is.
    tender().fish_quota = 5;
    play("wait 1\ntap toggle_notification\nexpect screen tender_menu\ntap toggle_set_all_max");
    play("tap toggle_transfer_continue\nexpect screen boat");
    EXPECT_EQ(tender().current_fish_value, 30);
    EXPECT_EQ(tender().stored_boat.get(), &dinghy());
    EXPECT_FALSE(tender().boat_alongside);
}

using MotherShip = HarbourTest;

// An old save that ends before the mother's sale index leaves it at 0, which may be the stored boat's own.
TEST_F(MotherShip, ASaveCannotHangABoatOnItsOwnDavit) {
    boat& saved = give_boat("good_turn", 1, {"davit"});
    saved.stored = true;
    saved.parent_sale_index = saved.sale_index;
    wallet().save_boat(saved);
    player.commit_saves();

    player.start();
    // Without a davit the next check would pass for the wrong reason, so the rig must have
    // survived the save.
    ASSERT_TRUE(owned(0).davit_rig);
    EXPECT_FALSE(owned(0).stored_boat);
    EXPECT_TRUE(owned(0).object().is_within(*game().boat_group));
}

TEST_F(MotherShip, ALargerDavitTakesOverTheDinghy) {
    boat& mother = give_boat("north_sovereign", 1);
    boat& dinghy = give_boat("puddle_jumper", 2);
    visit_berth(1);
    mother.davit_rig->load_boat_from_save(dinghy);

    // Relies on the last of the boat's extras being the larger davit, which the check of super
    // confirms. The rig is read again through the boat afterwards, since equipping may change it.
    mother.equip(mother.extras.back());
    player.wait(1);
    ASSERT_TRUE(mother.davit_rig->super);
    EXPECT_TRUE(dinghy.object().active());
    EXPECT_LT(distance(dinghy.object().position(), mother.davit_rig->center_point->position()), 0.5f);
}

}  // namespace
}  // namespace brinehold
