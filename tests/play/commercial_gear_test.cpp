/*
 * Plays commercial fishing gear through the game's own controls: pots, towed nets and dredges,
 * long lines, gill nets and the winch wheel that hauls them in. A typical test fits out a boat,
 * puts to sea, lets the gear down, passes time by the clock or by towing, hauls, and then reads
 * the hold and the inventories. CommercialGear holds the shared steps, which act on whichever boat
 * current() gives, so the boat must be at sea before gear is deployed. WinchWheel extends it and
 * starts each test with the wheel already open.
 */
#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "game/boat/boat_controls.h"
#include "game/zones/minigame_menu.h"
#include "game/zones/prop.h"
#include "game/zones/rope_controller.h"
#include "play/gear_test.h"

namespace brinehold {
namespace {

// Gear is laid here and looked for here again, so putting a boat or the map at this point finds
// the same float.
constexpr Vec2 home_grounds{2400, 0};

class CommercialGear : public GearTest {
protected:
    /// Through the upgrade screen, from the berth and back to it.
    void buy(const std::string& page, const std::string& title) {
        // Cash is overwritten before each purchase, so a balance that a test set earlier is lost;
        // read the wallet after buy(), not before.
        play("set cash 100000\ntap go_to_upgrade\ntap load_gear_menu:" + page);
        while (!player.shows(title)) player.tap("toggle_gear_right");
        player.tap("toggle_buy_cash");
        // Gear from the traps page is not installed; it goes into the gear inventory, where
        // fit_out() counts it.
        if (page != "traps") player.tap("toggle_install");
        play("tap back\ntap back\nexpect screen dock");
    }

    void fit_out(const std::string& model, const std::string& rig_title, const std::string& gear_title) {
        give_boat(model, 1);
        visit_berth(1);
        if (!rig_title.empty()) buy("rigs", rig_title);
        buy("traps", gear_title);
        // Exactly one, even after a rig was bought too: a fitted rig does not count as gear. A
        // failure returns from this helper alone, before the boat puts to sea, and the test body
        // still carries on.
        ASSERT_EQ(current().gear_inventory.size(), 1u);
        put_to_sea(1, home_grounds);
    }

    void tow_and_haul() {
        deploy_gear();
        player.until(
            "the gear is down", [] { return current().dragging; }, 20);
        // The lever waits for dragging, so the whole tow is made with the gear down.
        set_lever(1);
        player.until(
            "a catch", [] { return current().rig_pin->total >= 5; }, 120);
        set_lever(0);
        // rig_pin stands for the gear that is out and turns null when the haul ends, so its total
        // must be read before this point.
        player.tap("toggle_retrieve");
        player.until(
            "the gear is up", [] { return !current().rig_pin; }, 20);
    }

    void expect_hauled(fish_type kind) {
        // An empty inventory would let the loop below pass without checking a single fish, so the
        // weight is tested first.
        EXPECT_GT(read_boat().hold, 0);
        for (const auto& [id, stack] : current().fish_inventory) EXPECT_EQ(stack->metadata->type, kind) << id;
        EXPECT_TRUE(current().pin_list.empty());
        ASSERT_EQ(current().gear_inventory.size(), 1u);
        // Health is a fraction with 1 as full, so a haul must leave some wear.
        EXPECT_LT(current().gear_inventory[0]->health, 1);
    }
};

TEST_F(CommercialGear, APotSoaksOverARestartAndPaysWhatItTookFromTheSea) {
    fit_out("skipjack", "", "CRAB POT");
    // Read before the pot goes down, because the catch leaves the ground's stock at deployment and
    // not at the haul.
    const int stock = ground("blue_crab").current_amount;
    deploy_gear();
    const int catch_weight = pounds_in(*current().pin_list.at(0));
    const int taken = current().pin_list[0]->fish_inventory.at("blue_crab")->quantity;
    EXPECT_GE(stock - ground("blue_crab").current_amount, taken);

    // The clock moves before the restart, so both the soak and the reduced stock have to come back
    // from the save.
    play("clock 4\nrestart\ndismiss");
    EXPECT_LE(ground("blue_crab").current_amount, stock - taken);
    open_map();
    look_at(home_grounds);
    play("tap toggle_boat\nuntil screen boat\nwait 1\ndismiss\ntap toggle_gear");
    // The weight noted at deployment is the weight landed: soaking decides when the catch may be
    // taken, not how much it is.
    EXPECT_EQ(read_boat().hold, catch_weight);
    expect_hauled(fish_type::crustaceans);
}

// 0.3f is stored slightly above 0.3, so a bare ceiling of its percentage would give 31%. The text
// must ignore that excess, yet still turn a real 95.1 into 96%.
TEST_F(CommercialGear, APotsHealthIsRoundedUpOnlyPastTheFloatNoise) {
    fit_out("skipjack", "", "CRAB POT");
    deploy_gear();
    play("wait 1");
    gear_data& pot = *current().pin_list.at(0)->gear_data;
    boat_controls& helm = *ui_hud::instance->boat_controls;
    const std::pair<float, const char*> cases[] = {
        {0.95000005f, "95%"}, {0.95f, "95%"}, {0.951f, "96%"}, {0.3f, "30%"}};
    for (const auto& [health, text] : cases) {
        pot.health = health;
        // No frame is played between setting the health and reading the label, so the refresh is
        // called by hand.
        helm.update_gear_display();
        EXPECT_EQ(helm.gear_health->text, text) << health;
    }
    // The last case leaves 0.3 behind, which the player must now see on the screen itself.
    play("expect text \"30%\"");
}

TEST_F(CommercialGear, HaulingTooEarlyPaysNothing) {
    fit_out("skipjack", "", "CRAB POT");
    deploy_gear();
    // No clock step comes before this tap, so the pot has not soaked: the catch is forfeited, but
    // the pot itself returns to the inventory.
    player.tap("toggle_gear");
    EXPECT_EQ(read_boat().hold, 0);
    EXPECT_EQ(current().gear_inventory.size(), 1u);
}

TEST_F(CommercialGear, AFloatComesIntoReachInTimeToStopBesideIt) {
    // A skipper running at full speed, who closes the throttle a second after the haul panel opens, drifts to a stop
    // with the float still in reach, from dead ahead or a little to one side.
    for (const std::string model : {"skipjack", "bluewater"}) {
        give_boat(model, 1, {"crab_pot"});
        put_to_sea(1, home_grounds);
        deploy_gear();
        player.wait(1);
        const Vec2 buoy = chart_position(current().pin_list.at(0)->prop->object());
        for (const float abeam : {0.0f, 8.0f}) {
            // The mark moves and the float stays, so the boat steers past it at 0 or 8 m to the
            // side after a run of 400 m.
            const Vec2 mark = buoy + Vec2{abeam, 0};
            put_boat(mark + Vec2{0, 400});
            player.wait(2);
            set_lever(1);
            bot.helm.steer_for(mark, [] { return ui_hud::instance->boat_controls->gear->shown(); });
            // Guards the test itself: stopping in reach proves little unless the boat was still
            // fast when the panel opened.
            EXPECT_GT(read_boat().knots, 20) << model;
            player.wait(1);
            set_lever(0);
            player.until(
                "the boat to stop", [] { return read_boat().knots < 0.5f; }, 30);
            EXPECT_TRUE(player.can_reach("toggle_gear")) << model << ", " << abeam << " m abeam";
        }
        play("tap toggle_gear\ntap toggle_map\ndismiss\ntap toggle_home\ndismiss");
    }
}

TEST_F(CommercialGear, ANetIsTowedFromItsRig) {
    fit_out("harbour_belle", "MICRO DRAGGER", "SHRIMP TRAWL");
    tow_and_haul();
    expect_hauled(fish_type::crustaceans);
    const rope_controller& winch = *game().rope_rig_primary_left;
    // After the haul the rope must be back at the length that the rig's profile gives.
    EXPECT_EQ(winch.rope->rest_length, current().primary_rig->profile.flag_float);
    EXPECT_TRUE(winch.prop->object().active());
}

// On the same grounds where the shrimp trawl brings up crustaceans, the dredge must bring up
// shellfish alone, so the gear decides the catch.
TEST_F(CommercialGear, ADredgeIsTowedAlongTheBottom) {
    fit_out("kittiwake", "DREDGE RIG", "CLAM DREDGE");
    tow_and_haul();
    expect_hauled(fish_type::shellfish);
}

TEST_F(CommercialGear, AHaulThatAMenuInterruptsStillComesAboard) {
    give_boat("kittiwake", 1, {"rig_net", "otter_trawl"});
    put_to_sea(1, home_grounds);
    deploy_gear();
    player.until(
        "the gear is down", [] { return current().dragging; }, 20);
    player.tap("toggle_retrieve");
    // Waits for the ropes and not for rig_pin to clear, so that the menus cut in before the haul
    // is known to be complete.
    player.until(
        "the ropes are in", [] { return game().rope_rig_primary_left->raised; }, 20);
    play("tap toggle_map\ndismiss\ntap toggle_home\ndismiss\ntap toggle_go_fishing\nuntil screen boat\nwait 4");
    EXPECT_FALSE(current().rig_pin);
    EXPECT_TRUE(player.can_reach("toggle_tools"));
}

TEST_F(CommercialGear, ATowedNetStaysDownThroughAQuickTravelAndTheMenus) {
    give_boat("kittiwake", 1, {"rig_net", "otter_trawl"});
    put_to_sea(1, home_grounds);
    deploy_gear();
    player.until(
        "the gear is down", [] { return current().dragging; }, 20);
    player.wait(4);
    open_map();
    player.tap("toggle_quick_travel");
    look_at(home_grounds + Vec2{5500, 0});
    play("tap toggle_travel_here\nuntil screen boat");
    // Checked as soon as the boat screen returns: the net must already be under water, not on its
    // way down again.
    EXPECT_LT(game().rope_rig_primary_left->load_point->position().y, -2);
    play("wait 2\nexpect no text \"GEAR DEPLOYED\"");

    play(
        "dismiss\ntap toggle_map\ndismiss\ntap toggle_home\ndismiss\ntap toggle_go_fishing\nuntil screen boat\nwait 8");
    open_map();
    play("tap toggle_boat\nuntil screen boat\nwait 1");
    const rope_controller& winch = *game().rope_rig_primary_left;
    EXPECT_TRUE(current().dragging);
    EXPECT_TRUE(winch.lowered);
    // The flags could be right while the hanging load is not, so the load's drag is compared with
    // that of a net that is fully down.
    EXPECT_EQ(winch.load_point_rb->drag, winch.max_drag);
}

TEST_F(CommercialGear, AnArmThatIsResetWhileLoweringPaysNoRopeOut) {
    give_boat("kittiwake", 1, {"rig_net", "otter_trawl"});
    put_to_sea(1, home_grounds);
    deploy_gear();
    // Comes straight after the deployment with no wait between, while the arm is still on its way.
    // The ten seconds that follow give any leftover step time to show itself.
    current().reset_rigs();
    player.wait(10);
    EXPECT_TRUE(game().rope_rig_primary_left->raised);
    EXPECT_FALSE(current().dragging);
    EXPECT_EQ(current().gear_inventory.size(), 1u);
}

TEST_F(CommercialGear, TheParaveneGoesOutAndComesBack) {
    give_boat("kittiwake", 1, {"paravene"});
    put_to_sea(1);
    // One button sends the paravene out and brings it back, so the script waits for the first
    // message before tapping again.
    play(
        "tap toggle_paravene\nuntil text \"PARAVENE DEPLOYED\"\ntap toggle_paravene\nuntil text \"PARAVENE "
        "RETRIEVED\"");
    EXPECT_TRUE(game().rope_rig_secondary_right->raised);
    EXPECT_TRUE(player.can_reach("toggle_paravene"));
}

TEST_F(CommercialGear, ALongLineIsBaitedLaidAndWinchedIn) {
    fit_out("bluewater", "LONG LINE DRUM", "LONG LINE");
    play("tap toggle_tools\ntap toggle_bait\nexpect text \"SQUID\"\nexpect text \"($60)\"");
    // Taken after fit_out(), which resets the cash, so that the difference is the bait's $60
    // alone.
    const float cash = wallet().cash;
    lay_line(home_grounds, 150);
    EXPECT_EQ(wallet().cash, cash - 60);
    play("clock 11\ndismiss\ntap toggle_gear");
    haul_at_once();
    expect_hauled(fish_type::fish);
}

TEST_F(CommercialGear, APotStringIsLaidLikeALine) {
    fit_out("harbour_belle", "CRAB BLOCK", "POT STRING");
    lay_line(home_grounds, 200);
    play("clock 13\ndismiss\ntap toggle_gear");
    haul_at_once();
    expect_hauled(fish_type::crustaceans);
}

TEST_F(CommercialGear, AGillNetCheckedAtOneEndIsEmptyAtTheOther) {
    fit_out("harbour_belle", "NET REEL", "GILL NET");
    lay_line(home_grounds, 120);
    // Checking takes the catch but leaves the net out, so one pin remains for the second haul.
    play("clock 9\ndismiss\ntap toggle_check_gear");
    haul_at_once();
    const int first_catch = read_boat().hold;
    ASSERT_EQ(current().pin_list.size(), 1u);

    // Back to where the line was begun, to work the net from its other end; the hold must not
    // grow.
    put_boat(home_grounds);
    play("wait 1\ntap toggle_gear");
    haul_at_once();
    EXPECT_EQ(read_boat().hold, first_catch);
    expect_hauled(fish_type::fish);
}

TEST_F(CommercialGear, BaitIsPaidInGoldWhenCashIsShortAndNotAtAllWithoutEither) {
    give_boat("bluewater", 1, {"rig_long_line", "long_line"});
    put_to_sea(1, home_grounds);
    play("set cash 0\nset gold 0");
    deploy_gear();
    play("expect text \"Not enough cash to bait the longline\"\ndismiss\nset gold 3");
    EXPECT_FALSE(current().longline_pin);
    deploy_gear();
    EXPECT_TRUE(current().longline_pin);
    // One gold of the three paid for the bait, as there was no cash.
    EXPECT_EQ(wallet().gold, 2);
}

TEST_F(CommercialGear, FloatsMustBeApartAndAReusedPinRemembersNothing) {
    boat& crabber = give_boat("skipjack", 1, {"crab_pot", "lobster_pot"});
    put_to_sea(1, home_grounds);
    // The boat does not move between the two taps, so the first pot goes down and the second is
    // refused.
    play("tap toggle_tools\ntap toggle_gear_selection\ntap toggle_gear_selection");
    play("expect text \"TOO CLOSE TO OTHER FLOATERS\"");
    ASSERT_EQ(crabber.pin_list.size(), 1u);

    pin& used = *crabber.pin_list[0];
    // Gives the pin a child and a catch, so that load_metadata() has something to clear.
    used.child = used;
    used.add_fish("blue_crab", 1);
    used.load_metadata(crabber.gear_inventory.at(0), nullptr);
    EXPECT_EQ(pounds_in(used) + used.total, 0);
    EXPECT_FALSE(used.child);
}

class WinchWheel : public CommercialGear {
protected:
    void SetUp() override {
        CommercialGear::SetUp();
        give_boat("harbour_belle", 1, {"rig_gill_net", "gill_net"});
        put_to_sea(1, home_grounds);
        lay_line(home_grounds, 120);
        // Must be read while the net still lies in the water; the tests measure the landed hold
        // against it.
        in_net = pounds_in(*current().pin_list.at(0));
        play("clock 9\ndismiss\ntap toggle_gear\nexpect text \"TAP ANYWHERE\"");
    }

    static minigame_menu& wheel() { return *ui_hud::instance->minigame_menu; }

    /// Taps whenever the marker is within `spread` degrees of `angle`. Returns the seconds that the haul took.
    float tap_at(float angle, float spread) {
        const float start = player.seconds_played();
        // The first press only sets the wheel going; those in the loop are the timed ones.
        player.press_key(Key::space);
        while (!player.shows("DONE!")) {
            // With an angle of 10 and a spread of 12, a marker at 0 is 10 off and gets a tap,
            // while one at 30 is 20 off and does not.
            if (std::abs(delta_angle(wheel().cursor_rt->object().local_euler().z, angle)) < spread) {
                player.press_key(Key::space);
                player.wait(0.1f);
            }
            player.step();
        }
        const float seconds = player.seconds_played() - start;
        play("until screen boat");
        return seconds;
    }

    int in_net = 0;
};

TEST_F(WinchWheel, GoodTimingHaulsFastAndEarnsABonus) {
    // The wheel must stay empty until the first tap, however long the player hesitates.
    player.wait(2);
    EXPECT_EQ(wheel().current_fill, 0);
    EXPECT_LT(tap_at(10, 12), 10);
    EXPECT_GT(wheel().bonus_value, 0);
    EXPECT_GE(read_boat().hold, in_net);
}

TEST_F(WinchWheel, MissingHaulsSlowlyAndLosesAFifth) {
    EXPECT_GT(tap_at(180, 60), 15);
    EXPECT_EQ(wheel().bonus_value, -20);
    // A net of 50 lbs should land about 40. The margin is one pound for each stack of fish, to
    // absorb rounding.
    EXPECT_NEAR(read_boat().hold, 0.8f * float(in_net), float(current().fish_inventory.size()));
}

TEST_F(WinchWheel, ItHaulsItsOwnNetExactlyOnce) {
    // Clears the helm's own pin while the wheel is open, so the haul has to rely on the pin that
    // the wheel keeps. The double tap below must not land the catch twice.
    ui_hud::instance->boat_controls->gear_pin = nullptr;
    play("tap toggle_auto_complete\ntap toggle_auto_complete\nuntil screen boat\nwait 3");
    EXPECT_EQ(read_boat().hold, in_net);
    EXPECT_EQ(current().gear_inventory.size(), 1u);
}

}  // namespace
}  // namespace brinehold
