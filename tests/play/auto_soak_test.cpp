/*
 * Plays the auto soak from placing gear on the chart to selling the catch, and checks that gear,
 * tokens, cash and pounds add up however the soak ends. Gear moves between the boat's
 * gear_inventory and the chart's auto_soak_pins, and the checks follow it there and back. Actions
 * go through the taps a player makes, while state is read straight from the wallet, the chart and
 * the results. Weight has to be read from a pin before the soak is finished and from the results
 * afterwards.
 */
#include "apps/driver/monkey/checks.h"
#include "engine/graphics/sky.h"
#include "game/boat/rig_camera.h"
#include "game/career/results.h"
#include "game/ui/info_stripe.h"
#include "play/gear_test.h"

namespace brinehold {
namespace {

constexpr Vec2 grounds{2200, 0};

class AutoSoak : public GearTest {
protected:
    // Gives a boat in berth 1 and sets the tokens to ten, the figure that the later checks for 9,
    // 10 and 6 count from. Calling it twice in a test would refill the tokens.
    void open_with(const std::string& model, std::initializer_list<std::string> equipment) {
        give_boat(model, 1, equipment);
        visit_berth(1);
        play("dismiss\nset auto_soaks_remaining 10\ntap toggle_auto_soak\nexpect screen auto_soak");
    }

    // The chart is moved first because the tap lands in the middle of the screen, which is then
    // the wanted spot. The gear is selected in between, so that the tap has something to place.
    void place(Vec2 where) {
        look_at(where);
        player.tap("toggle_gear_selection");
        tap_middle();
    }

    static int pounds_placed() { return pounds_in(*chart().auto_soak_pins.at(0)); }
    static int pounds_sold() { return int(ui_hud::instance->results->grand_total); }
};

TEST_F(AutoSoak, APotIsPlacedSoakedSoldAndReturned) {
    open_with("skipjack", {"crab_pot"});
    play("tap toggle_soak\nexpect text \"No traps have been deployed yet\"\ndismiss");
    place(grounds);
    const int pounds = pounds_placed();
    const float cash = wallet().cash;
    EXPECT_TRUE(current().gear_inventory.empty());

    play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3\nexpect text \"+" + std::to_string(pounds) + "\"");
    EXPECT_FALSE(player.can_reach("back"));
    play("tap finish_auto_soak\nexpect screen results");
    EXPECT_EQ(pounds_sold(), pounds);
    player.start();
    EXPECT_GT(wallet().cash, cash);
    EXPECT_EQ(wallet().auto_soaks_remaining, 9);
    // The index counts boats in the fleet, not berths: the boat lies in berth 1 but is the first
    // one owned.
    EXPECT_EQ(owned(0).gear_inventory.size(), 1u);
}

TEST_F(AutoSoak, AGameStoppedInTheMiddleOfASoakGivesBackItsTokensAndItsPot) {
    open_with("skipjack", {"crab_pot"});
    place(grounds);
    play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3");
    EXPECT_EQ(wallet().auto_soaks_remaining, 9);
    // The token is spent when the soak starts, taking ten to nine, and the restart has to undo
    // both that and the placing of the pot.
    check_restart(player);
    EXPECT_EQ(wallet().auto_soaks_remaining, 10);
    EXPECT_EQ(owned(0).gear_inventory.size(), 1u);
}

TEST_F(AutoSoak, ASuperSoakTriplesTheCatchOnceHoweverLongThePlayerWaits) {
    open_with("skipjack", {"crab_pot"});
    // One finish comes early and one late, so a tripling applied over and over during the wait
    // would show in the second round.
    for (const float seconds : {0.2f, 5.0f}) {
        place(grounds);
        const int pounds = pounds_placed();
        play("tap toggle_soak\ntap toggle_super_soak_yes");
        player.wait(seconds);
        EXPECT_FALSE(player.can_reach("back"));
        player.tap("finish_auto_soak");
        EXPECT_EQ(pounds_sold(), 3 * pounds) << seconds;
        player.wait(5);
        visit_berth(1);
        // Reopens the screen by hand, since open_with would give another boat and set the tokens
        // back to ten.
        play("dismiss\ntap toggle_auto_soak");
    }
    // A super soak takes two tokens: 10 - 2 - 2 = 6.
    EXPECT_EQ(wallet().auto_soaks_remaining, 6);
}

TEST_F(AutoSoak, GearGoesOnlyOnWaterWithinRange) {
    open_with("skipjack", {"crab_pot"});
    place({-2500, 0});
    play("expect text \"Invalid location\"");
    place({7000, 0});
    play("expect text \"Out of range\"");
    EXPECT_TRUE(chart().auto_soak_pins.empty());
}

TEST_F(AutoSoak, ANetIsSetBetweenTwoPointsWithinItsReach) {
    open_with("harbour_belle", {"rig_micro_dragger", "shrimp_trawl"});
    place(grounds);
    look_at(grounds + Vec2{600, 0});
    // The second end is tried 600 from the first and refused, then set at 450. The refusal leaves
    // the first end in place, so the gear isn't placed again.
    play("tap \"SET DRAG\"\nexpect text \"INVALID LOCATION\"");
    look_at(grounds + Vec2{450, 0});
    player.tap("\"SET DRAG\"");
    EXPECT_GT(pounds_placed(), 0);
    play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3\ntap finish_auto_soak\nexpect screen results");
    // Two names were given to open_with, but the rig isn't counted among the gear, so a returned
    // net makes one.
    EXPECT_EQ(current().gear_inventory.size(), 1u);
}

TEST_F(AutoSoak, ALongLineAndAGillNetAreLaidSoakedAndSold) {
    for (const auto& [gear, name] : {std::pair{"long_line", "LONG LINE"}, {"gill_net", "GILL NET"}}) {
        const int berth = int(DataManager::instance->owned_boats.size());
        give_boat("bluewater", berth, {std::string("rig_") + gear, gear});
        visit_berth(berth);
        play("dismiss\nset auto_soaks_remaining 10\ntap toggle_auto_soak");
        look_at(grounds);
        play(fmt::format("tap toggle_gear_selection\nexpect text \"TAP TO PLACE {}\"", name));
        tap_middle();
        look_at(grounds + Vec2{120, 0});
        player.tap("toggle_place_pin");
        const int pounds = pounds_placed();
        play("tap toggle_soak\ntap toggle_super_soak_no\nwait 3");
        play("tap finish_auto_soak\nexpect screen results");
        EXPECT_GT(pounds, 0) << name;
        EXPECT_EQ(pounds_sold(), pounds) << name;
        EXPECT_EQ(current().gear_inventory.size(), 1u) << name;
        player.wait(5);
    }
}

TEST_F(AutoSoak, ALineTakenBackAtAnyStageOrByEitherEndReturnsOnce) {
    open_with("harbour_belle", {"rig_micro_dragger", "clam_dredge"});
    for (const bool finished : {false, true}) {
        place(grounds);
        look_at(grounds + Vec2{450, 0});
        if (finished) player.tap("toggle_place_pin");
        const pin& first_end = *chart().auto_soak_pins.at(0);
        // The first pass takes back a line with one end set, by that end. The second sets both and
        // taps the child pin, the far end. Either way one tap clears the chart and returns one
        // piece, not one for each end.
        tap_pop_up(finished ? *first_end.child : first_end);
        EXPECT_TRUE(chart().auto_soak_pins.empty());
        EXPECT_EQ(current().gear_inventory.size(), 1u);
        EXPECT_FALSE(game().trap_range->shown());
        EXPECT_TRUE(player.can_reach("toggle_soak"));
    }
}

TEST_F(AutoSoak, ThePromptFollowsTheGearShownAndGivesWayToAWaypoint) {
    open_with("harbour_belle", {"rig_micro_dragger", "crab_pot", "shrimp_trawl"});
    play("tap toggle_gear_selection\nexpect text \"TAP TO PLACE TRAP\"");
    play("tap toggle_right\nexpect text \"TAP TO DEPLOY RIG\"");
    play("tap toggle_gps\nexpect no text \"TAP TO DEPLOY RIG\"");
    play("tap toggle_gear_selection\nexpect no text \"TAP TO PLACE WAYPOINT\"");
}

TEST_F(AutoSoak, TheResultsOfNeighbouringPotsCanAllBeRead) {
    open_with("skipjack", {"crab_pot", "lobster_pot", "prawn_pot"});
    for (const float east : {0.0f, 60.0f, 120.0f}) place(grounds + Vec2{0, east});
    play("tap toggle_soak\ntap toggle_super_soak_no\nwait 4");
    std::vector<Area> cards;
    for (const auto& pot : chart().auto_soak_pins) {
        const Area card = pot->pop_up->content_fish->get<Rect>().screen_area();
        for (const Area& other : cards) EXPECT_TRUE(card.overlap(other).empty());
        cards.push_back(card);
    }
    EXPECT_EQ(cards.size(), 3u);
}

TEST_F(AutoSoak, NothingOnTheChartLeadsAwayFromASoakThatIsPaidFor) {
    // A second boat waits 900 from the grounds, so there is something on the chart for toggle_boat
    // to tap during the soak. The skipjack comes last, to be the current boat.
    give_boat("bluewater", 0);
    put_to_sea(0, grounds + Vec2{0, 900});
    open_with("skipjack", {"crab_pot"});
    place(grounds);
    play("set auto_soaks_remaining 1\ntap toggle_soak\nwait 3\ntap toggle_boat\nexpect screen auto_soak\ntap species");
    // Both offers show the same text, so the wait keeps the first message from answering for the
    // second.
    for (const std::string offer : {"toggle_restore_fish", "toggle_surge"})
        play("tap " + offer + "\nexpect text \"FINISH THE SOAK FIRST\"\nwait 4");
    play("key escape\nwait 1\ntap finish_auto_soak\nexpect screen results");
}

TEST_F(AutoSoak, GearOnTheChartSurvivesASaveAndAQuit) {
    open_with("skipjack", {"crab_pot"});
    place(grounds);
    play("tap species\ntap toggle_restore_fish\ntap toggle_fish_population_yes\nrestart");
    EXPECT_EQ(wallet().auto_soaks_remaining, 0);
    EXPECT_EQ(owned(0).gear_inventory.size(), 1u);
}

TEST_F(AutoSoak, AStepBackAsksAndASecondStepBackLeaves) {
    open_with("skipjack", {"crab_pot"});
    place(grounds);
    play("key back\nwait 1\nexpect text \"Leave the auto soak?\"\nexpect screen auto_soak\nkey back\nwait 1");
    EXPECT_EQ(player.screen(), "dock");
    EXPECT_FALSE(ui_hud::instance->info_stripe->shown());
    EXPECT_TRUE(game().rig_camera->skybox->enabled());
    EXPECT_EQ(current().gear_inventory.size(), 1u);
}

TEST_F(AutoSoak, EveryWayOutReturnsThePlacedGear) {
    open_with("skipjack", {"crab_pot"});
    const std::function<void()> ways_out[] = {
        [&] { play("tap back\ntap toggle_cancel_soak_yes"); },
        [&] { player.tap("back"), ui_hud::instance->back(), player.press_key(Key::back); },
        [&] {
            play("set auto_soaks_remaining 1\ntap species\ntap toggle_restore_fish\ntap toggle_fish_population_yes");
        },
    };
    for (const auto& leave : ways_out) {
        place(grounds);
        // Unless the pot has really left the inventory, the count of one below would prove
        // nothing.
        ASSERT_TRUE(current().gear_inventory.empty());
        leave();
        player.wait(1);
        EXPECT_NE(player.screen(), "auto_soak");
        EXPECT_EQ(current().gear_inventory.size(), 1u);
        visit_berth(1);
        player.tap("toggle_auto_soak");
    }
}

}  // namespace
}  // namespace brinehold
