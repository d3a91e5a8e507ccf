/*
 * Plays the game through scripts of taps, drags and waits on screens of 960 by 540 and up, and
 * expects the layout audit of the scene to come back empty at each stop. Between scripts the tests
 * write straight into the shared managers, so that labels carry very long names and large figures
 * without hours of play to earn them. Waits stand between most changes and the audits after them,
 * because the audit reads the scene as it is at that moment. Many audits run in loops, so the text
 * after the check names the boat, species or step that failed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "apps/driver/screen_tour.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/map.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/part_info.h"
#include "game/fishing/tacklebox.h"
#include "game/save/save_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

/// The smallest screen that the game is laid out for, as a phone held sideways has it, or a larger one.
class SmallScreen : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    // The default size serves the TEST_F cases, which have no parameter; calling GetParam in one
    // of them would fail.
    explicit SmallScreen(Vec2 size = {960, 540}) : PlayTest({.size = size}) {}

    // The order matters: the base is set up before any script runs, and the fleet is gathered
    // before the restart, so the tests begin from the restarted game.
    void SetUp() override {
        PlayTest::SetUp();
        play(
            "dismiss\n tap toggle_go_fishing\n tap open_selection\n tap go_to_shop:fishing\n tap toggle_buy_cash\n "
            "wait 2\n dismiss");
        gather_fleet(player, boats);
        play("restart\n dismiss");
        // Set after the restart, on the manager that stands then, so that the flags don't depend
        // on what a restart keeps.
        SaveManager::instance->drone_unlocked = SaveManager::instance->screenshot_mode = true;
    }

    /// Enough for every model of the tour to have a berth.
    static constexpr std::size_t boats = 20;
};

/// Laid out as well at the common sizes above it, up to 4K.
class ScreenSize : public SmallScreen {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be read
    // here.
    ScreenSize() : SmallScreen(GetParam()) {}
};

// One player goes through all the legs in turn, so a leg begins from wherever the one before left
// the game, plus its own set_up. The callback audits at each step that follow reports, and a
// failed step doesn't end the tour.
TEST_P(ScreenSize, EveryScreenHasRoomForAFingerAndReadableText) {
    for (const Leg& leg : screen_tour()) {
        leg.set_up(player);
        follow(player, leg.route, untimed(player), [&](const TourStep& step) {
            EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << step.control << " to " << step.screen;
        });
    }
}
// The second argument names each case, as in 960x540. A test name may hold only letters, digits
// and underscores, so a size with a fraction would put a forbidden dot in it.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSize, testing::Values(Vec2{960, 540}, Vec2{1280, 720}, Vec2{3840, 2160}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(SmallScreen, TheChartsNamesStayReadableAsItDrawsAway) {
    // The regions' names too, which show once they are found.
    for (const Ref<Object>& group : {GameManager::instance->pins, GameManager::instance->discovery})
        for (Object* marked : group->children())
            if (pin* sight = marked->find<pin>()) sight->discovered = true;
    // The pins are marked as discovered before the map is opened, so the names are there from the
    // first audit.
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n tap toggle_map\n wait 1\n dismiss");
    for (int step = 0; step < 8; ++step) {
        player.tap("toggle_minus");
        player.dismiss();
        player.wait(0.1f);
        // The count starts at 0 but the tap comes first, so the first failure would read "1 steps
        // out".
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << step + 1 << " steps out";
    }
    // Over each region, whose name lies on its place.
    int regions = 0;
    for (const Ref<Object>& group : {GameManager::instance->pins, GameManager::instance->discovery})
        for (Object* marked : group->children())
            if (const pin* sight = marked->find<pin>(); sight && sight->type == pin_type::region) {
                // Moving the map to each region brings its name into view, at the zoom that the
                // eight taps left.
                GameManager::instance->map->snap(marked->position());
                player.wait(0.5f);
                EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "over " << marked->name;
                ++regions;
            }
    // Without this the test would pass without a single audit if no pin were a region.
    EXPECT_GT(regions, 0);
}

TEST_F(SmallScreen, TheTopBarTheLevelsAndTheCaptainHaveRoomForEveryBoatsFiguresBesideAFortune) {
    SaveManager& wallet = *SaveManager::instance;
    wallet.cash = 9'999'999;
    wallet.gold = 99'999;
    wallet.auto_soaks_remaining = 9'999;
    // Each turn starts by switching to the dock menu, which also leaves the levels screen where
    // the turn before ended. The marina and berth are set before the switch, so that the dock is
    // shown for this boat.
    for (const Ref<boat> vessel : DataManager::instance->owned_boats) {
        GameManager::instance->current_marina = vessel->boat_point->marina;
        GameManager::instance->current_boat_point = vessel->boat_point;
        ui_hud::instance->switch_menu(menu_state::dock);
        player.wait(0.5f);
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << vessel->id;
        play("tap go_to_upgrade\n wait 0.5\n tap load_captains_menu\n wait 0.5");
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << vessel->id << "'s captain";
        play("tap back\n wait 0.5\n tap load_upgrade_menu\n wait 0.5");
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << vessel->id << "'s levels";
    }
}

TEST_F(SmallScreen, TheHelmsSwitchesRiseAboveTheGearsCard) {
    const auto kittiwake = std::ranges::find_if(DataManager::instance->owned_boats,
                                                [](const Ref<boat>& vessel) { return vessel->id == "kittiwake"; });
    // Ends the test here if the boat is missing, since the next line would dereference the end
    // iterator.
    ASSERT_NE(kittiwake, DataManager::instance->owned_boats.end());
    boat& vessel = **kittiwake;
    for (const char* gear : {"paravene", "auto_pilot", "thruster", "crab_pot"}) fit(vessel, gear);
    vessel.refuel();
    vessel.repair();
    GameManager::instance->current_marina = vessel.boat_point->marina;
    GameManager::instance->current_boat_point = vessel.boat_point;
    ui_hud::instance->switch_menu(menu_state::dock);
    // The script itself expects the gear's name on screen; without the card the audit would have
    // nothing for the switches to run into.
    play("wait 0.5\n tap deploy\n wait 1\n dismiss\n boat 900 0\n wait 1\n dismiss\n expect text \"Paravene\"");
    play("tap toggle_tools\n wait 1");
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty());
}

TEST_F(SmallScreen, ALongHaulTakesTwoRowsAndANewHaulTheOldOnesPlace) {
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n boat 900 0\n wait 1\n dismiss");
    overlay& layer = *ui_hud::instance->overlay;
    // Pays out with nothing queued, then waits only briefly, so that the real haul arrives while
    // this one may still be on screen.
    layer.payout();
    player.wait(0.2f);
    for (const char* id : {"blue_crab", "rock_crab", "green_crab", "dungeness_crab", "bluefish"})
        layer.queue(*DataManager::instance->fish_dictionary.at(id), 3);
    layer.payout();
    player.wait(0.6f);
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty());
    // Five species of three fish each give five pins, one for a species and not for a fish. Any
    // pin left from the first payout would take the count above five.
    EXPECT_EQ(layer.display->object().find_all<pop_up_pin>().size(), 5u) << "the empty haul before has gone";
}

TEST_F(SmallScreen, EverySpeciesNameKeepsItsSizeInTheHoldAndItsDumpingBesideAFullHoldsWeight) {
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n boat 900 0\n wait 1\n dismiss");
    // As large as the largest boat's hold and quotas grow.
    boat& vessel = *GameManager::instance->current_boat;
    vessel.fish_capacity = 360'000;
    // All three quotas are raised, as the list may hold species of any kind. Each is twice the
    // hold, so a full load of 360,000 stays within it.
    vessel.fish_quota = vessel.crustacean_quota = vessel.shellfish_quota = 720'000;
    for (metadata* species : DataManager::instance->fish_list) {
        vessel.fish_inventory.clear();
        vessel.flush_inventory();
        // Each species starts from nothing used: two loads of 360,000 would already come to the
        // whole 720,000.
        vessel.current_fish_quota = vessel.current_crustacean_quota = vessel.current_shellfish_quota = 0;
        vessel.add_fish(*species, vessel.fish_capacity, true);
        play("dismiss\n tap toggle_inventory\n wait 0.5\n scroll dump_fish");
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << species->name;
        play("tap dump_fish\n wait 0.5");
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "dumping " << species->name;
        // Keeps the fish and closes the hold again. The same control opens and closes it, so
        // leaving this tap out would make the next turn close the hold instead of opening it.
        play("tap \"Keep it\"\n wait 0.5\n tap toggle_inventory\n wait 0.5");
    }
}

TEST_F(SmallScreen, TheJournalKeepsALongDaysLinesReadable) {
    std::string goods;
    // Joins all species into one sale, with no comma before the first, for the longest line that
    // the journal is tried with.
    for (metadata* species : DataManager::instance->fish_list)
        goods += (goods.empty() ? "" : ", ") + fmt::format("360000 lbs of {}", species->name);
    CareerManager& career = *CareerManager::instance;
    for (int day = 0; day < 3; ++day) {
        career.add_log("Golden Hour 80- Caught a Great White Shark(3999.999 lbs, 299.999 inches)");
        career.add_log(fmt::format("Golden Hour 80- Sold {} for $99999999 @ Gullhaven Bay", goods));
        career.add_log("You purchased the Golden Hour 80.");
        // Moves the clock on after each three lines, so that the nine lines fall into three
        // journal entries, as the check below requires.
        play("clock 1440");
    }
    ASSERT_EQ(career.journal_list.size(), 3u);
    play("tap toggle_journal\n wait 1");
    // The audit comes before the drag, so step 0 checks the journal as it opens.
    for (int step = 0; step < 40; ++step) {
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << step << " drags down";
        play("drag scroll 0 200 0.3\n wait 0.3");
    }
}

TEST_F(SmallScreen, TheAutopilotsNoticeStandsBelowAPrompt) {
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n wait 2\n expect text \"Tap to dock boat.\"");
    Text& notice = *ui_hud::instance->boat_controls->auto_pilot_prompt;
    // Writes the notice directly, so no waypoint has to be set; the script has already made sure
    // that the prompt is up.
    notice.text = "TRACKING TOWARDS WAYPOINT";
    notice.show();
    player.wait(0.5f);
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty());
}

TEST_F(SmallScreen, TheGearsCardAndTheRouteKeepClearOfTheSpeciesCardAndTheMarkersOfThem) {
    fit(*DataManager::instance->owned_boats.at(0), "crab_pot");
    play("tap toggle_go_fishing\n tap toggle_auto_soak\n wait 1\n dismiss\n tap species\n wait 1");
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "choosing gear to soak";
    // The harbour's marker goes under the gear's card, which it fades under.
    play("tap species\n wait 1\n drag 480,270 0 -190 0.5\n wait 1");
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "the harbour under the gear's card";
    // Leaves the choice of gear and confirms it, so that the boat can be deployed for the route.
    play("tap back\n tap toggle_cancel_soak_yes\n wait 1");

    play("tap deploy\n wait 1\n dismiss\n tap toggle_map\n wait 1\n dismiss");
    play("tap toggle_quick_travel\n wait 1\n tap species\n wait 1");
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "laying a route";
    play("tap species\n wait 1");
    EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << "laying a route, the card closed";
}

TEST_F(SmallScreen, TheMarkersKeepClearOfTheGearsCardOnTheFrameThatItMovesAsideForTheSpecies) {
    fit(*DataManager::instance->owned_boats.at(0), "crab_pot");
    play("tap toggle_go_fishing\n tap toggle_auto_soak\n wait 1\n dismiss\n drag 480,270 200 -190 0.5\n wait 1");
    // The card goes aside over the harbour while the species card is open, and back off it when it closes.
    for (int turn = 0; turn < 4; ++turn) {
        // Pressed and released by hand so that the check comes before any wait, where a marker
        // that lags a frame behind the card would show. Turns 0 and 2 open the species card, 1 and
        // 3 close it, and the wait at the end lets each settle.
        player.hold("species");
        player.release("species");
        EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty()) << "on the frame of turn " << turn;
        player.wait(1);
    }
}

TEST_F(SmallScreen, EveryTacklesNameAndFiguresAreReadable) {
    play("tap toggle_go_fishing\n tap deploy\n wait 1\n dismiss\n tap open\n wait 1\n dismiss\n tap toggle_tacklebox");
    tacklebox& box = *ui_hud::instance->tacklebox;
    std::vector<fishing_gear_data> every;
    // Takes each tier as an item of its own: a record with three tiers gives tiers 0, 1 and 2.
    for (const metadata_fishing_gear* record : DataManager::instance->fishing_gear_list)
        for (int tier = 0; tier < int(record->tier_list.size()); ++tier) every.emplace_back(*record, tier);

    // On each call-out of the rig, those at the top and those above the trays.
    player.wait(1);
    for (const fishing_gear_data& item : every) {
        // Puts the same title on all the call-outs at once, so one audit tries it in every place
        // without fitting the item.
        for (const Ref<part_info>& call_out : box.part_info_list) call_out->title->text = item.get_title();
        player.wait(0.05f);
        EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << item.get_title();
    }

    // In the window of the item, its words and then its figures.
    play("tap toggle_rod\n wait 1");
    for (const bool figures : {false, true}) {
        // Tapped once, before the second pass only, as the window stays on its figures from one
        // item to the next; the assertion below holds it to that.
        if (figures) player.tap("toggle_info");
        for (const fishing_gear_data& item : every) {
            // The item must be set before the window is loaded, since load_gear_window takes no
            // argument.
            box.fishing_gear_data = item;
            box.load_gear_window();
            player.wait(0.05f);
            ASSERT_EQ(box.gear_stats->shown(), figures);
            EXPECT_THAT(audit(player.scene()), testing::IsEmpty()) << item.get_title();
        }
    }
}

}  // namespace
}  // namespace brinehold
