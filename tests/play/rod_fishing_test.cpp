/*
 * Fishes with a rod through the game's own screens and checks what each catch, loss and setting
 * does to the wallet, hold, tackle and records. A cast leads from the casting screen to the reel
 * screen. A strike there puts a fish on, and reeling ends at the results, or back at the casting
 * screen when nothing was hooked. Tests steer this by writing to shared state, such as the hooked
 * fish's data, the health of the tackle and the timer for the next bite. Those writes come after
 * the step that would set the same values itself. A restart then shows what was saved.
 */
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/widgets/widgets.h"
#include "game/boat/rig_camera.h"
#include "game/career/career_manager.h"
#include "game/fishing/fish.h"
#include "game/fishing/lure_trolling.h"
#include "game/fishing/pole.h"
#include "game/online/ads_manager.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "play/rod_test.h"
#include "support/scripted_services.h"

namespace brinehold {
namespace {

using RodFishing = RodTest;

// Follows one fish from the bite to the next start of the game. The balances are read before the
// cast, because the checks compare against them.
TEST_F(RodFishing, AFishCaughtByStickIsPaidRecordedKeptAndStillThereAfterARestart) {
    const float bucks = wallet().cash_sport_fishing;
    const int gold = wallet().gold;
    cast();
    EXPECT_GT(rig().distance, 15) << "a shorter cast gets fewer bites";
    wait_for_strike();
    // By the time the fish is on, the line has lost a hundredth of its health. The same figure
    // after the restart shows that this wear is saved and that landing the fish added none.
    EXPECT_FLOAT_EQ(spot().data_line->health, 0.99f);

    // Heavy enough to take line against the drag, whichever fish bit.
    spot().fish_data.weight = 6;
    // The resting place of the rod's last joint. The live joint must move away from it under load.
    const Vec3 straight = spot().pole->original_positions.back();
    player.wait(1);
    EXPECT_GT(glm::distance(spot().pole->joints.back()->local_position(), straight), 0.1f) << "the rod bends";
    player.until(
        "the drag to sound", [] { return rig().audio_drag->is_playing(); }, 10);
    reel_until("fishing_results");

    // A copy, so the catch's numbers stay as they were whatever the spot does next. Its zone is
    // still the live one, and its stock is read again once the fish is kept.
    const handline_fishing_data caught = spot().fish_data;
    const std::string id = caught.metadata->id;
    const int stock = caught.zone->current_amount;
    EXPECT_EQ(wallet().cash_sport_fishing, bucks + float(caught.fish_bucks));
    EXPECT_TRUE(player.shows("has been added to the aquarium"));
    player.dismiss();
    // A first catch of a species pays 3 gold. Dismissing the cards may bring in other rewards too,
    // so this is a lower bound.
    EXPECT_GE(wallet().gold, gold + 3);
    EXPECT_TRUE(player.shows("NEW RECORD"));
    play("tap toggle_keep\n expect screen fishing_cast");
    // Weight is cut to a whole number: the fish was set to 6, so the zone loses 6, and the hold
    // gains the same 6 below.
    EXPECT_EQ(caught.zone->current_amount, stock - int(caught.weight));
    EXPECT_FALSE(rig().fish_results->shown());

    restart();
    EXPECT_EQ(read_boat().hold, int(caught.weight));
    EXPECT_EQ(manager().aquarium_dictionary.at(id).weight, caught.weight);
    EXPECT_GE(wallet().cash_sport_fishing, bucks + float(caught.fish_bucks));
    EXPECT_FLOAT_EQ(spot().data_line->health, 0.99f);
}

TEST_F(RodFishing, AFlickOfThePhoneCastsAndASlowReleaseDoesNot) {
    // Makes the present attitude the neutral one, so the tilts that follow are measured from it.
    play("tilt 0 -0.7 -0.7\n tap toggle_controls\n tap toggle_recalibrate\n dismiss\n wait 2");
    EXPECT_NEAR(rig().side_tilt, 0, 0.01f) << "the attitude at calibration is neutral";
    // The button is let go without a swing, so no cast may start.
    play("tap cast_release\n wait 1\n expect screen fishing_cast");
    EXPECT_FALSE(rig().casting);

    // Tilts back for 0.6 seconds, swings forward, and lets go 0.05 seconds later, while the swing
    // is still fresh.
    play("hold cast_release\n tilt 0 -0.9 0.3\n wait 0.6\n tilt 0 0 -1.6\n wait 0.05\n release cast_release");
    // Returns to the calibrated attitude, so that the tilt left over from the swing does not act
    // on the fight.
    play("wait 0.1\n tilt 0 -0.7 -0.7");
    until_screen("fishing_reel", 8);
    EXPECT_GT(rig().distance, 15);
    wait_for_strike();
    reel_until("fishing_results");
    play("dismiss\n tap toggle_release\n expect screen fishing_cast");
    // A released fish must add nothing to the hold.
    EXPECT_EQ(read_boat().hold, 0);
}

TEST_F(RodFishing, KeysAloneCastAndReelTheLureBack) {
    play("key_down s\n wait 0.6\n key_up s");
    until_screen("fishing_reel", 8);
    const float line_out = rig().distance;
    play("key_down space\n wait 1");
    EXPECT_LT(rig().distance, line_out - 4);
    EXPECT_TRUE(rig().audio_reel->is_playing());
    player.until(
        "the lure is back", [&] { return player.screen() != "fishing_reel"; }, 60);
    // Space is still held down here, so it is the lure's return that ends the reeling.
    EXPECT_FALSE(rig().reeling);
}

// Goes through all three ways a bite can meet the stick: pulled too early, not pulled at all, and
// pulled in time. The third alone hooks the fish and uses up a bait.
TEST_F(RodFishing, AJHookMustBeSetInItsMomentAndTheFishEatsOneBait) {
    rig_hook("hook_j", 2);
    wallet().vibrate = true;
    cast();
    play("until text \"Wait\"");
    player.drag("rod_stick", {0, -90}, 0.1f);
    EXPECT_FALSE(manager().fish_on) << "too early";
    play("until text \"Tilt back to set hook\"");
    EXPECT_GT(player.device().vibrations, 0);
    // Nothing is done while the hook could be set, so the fish must leave within three seconds.
    player.until(
        "the fish has gone", [] { return !manager().fish_hooked; }, 3);
    EXPECT_FALSE(manager().fish_on);
    // A missed fish leaves the line without wear.
    EXPECT_EQ(spot().data_line->health, 1);

    // The same cast goes on and brings a second bite, without casting again.
    player.until("another chance", [] { return manager().fish_hooked; });
    player.drag("rod_stick", {0, -90}, 0.1f);
    ASSERT_TRUE(manager().fish_on);
    reel_until("fishing_results");
    // Of the two baits, one is gone, so neither the early pull nor the missed bite cost any.
    EXPECT_EQ(baits_left(), 1);
}

TEST_F(RodFishing, AHookWithoutBaitIsNotCast) {
    rig_hook("hook_circle", 0);
    // The same kind of swing that casts a ready rod. Four seconds later the casting screen must
    // still be up.
    player.drag("cast_release", {0, -90}, 0.4f);
    play("wait 4\n expect screen fishing_cast\n expect text \"No bait\"");
}

TEST_F(RodFishing, ALureSinksToItsOwnDepthAndStillComesBack) {
    for (const auto& [name, depth] :
         {std::pair{"lure_popper", 0.0f}, {"lure_wobbler", 6.0f}, {"lure_bucktail", 12.0f}}) {
        spot().install_gear(make_tackle(name));
        player.wait(0.5f);
        cast();
        // Puts the next bite far off, so that no fish takes the lure during the ten seconds it has
        // to sink.
        rig().fish_check_timer = 1000;
        player.wait(10);
        // Depth is the height of the water above the lure less the lure's own height, so a
        // floating lure gives about 0.
        EXPECT_NEAR(rig().projected_y_lure - rig().rb_lure_active->object().position().y, depth, 0.3f) << name;
        // With no fish on, the end of reeling is the casting screen and not the results.
        reel_until("fishing_cast");
    }
}

TEST_F(RodFishing, TenSecondsOfOverloadSnapTheLineAndLoseTheLureForGood) {
    cast();
    wait_for_strike();
    overload();
    // After nine seconds the tension shows red but the line still holds. It must part within the
    // next second and a half, which places the break near ten seconds.
    player.wait(9);
    EXPECT_EQ(angling::controls().line_tension->color, Color::red);
    ASSERT_EQ(player.screen(), "fishing_reel");
    until_screen("fishing_cast", 1.5f);
    play("release reel_hold\n wait 0.5\n expect text \"LINE BROKEN\"\n expect text \"Open Tackle\"");
    EXPECT_FALSE(manager().fish_on);

    restart();
    // Checked after a restart, so the loss is known to be saved. Rod and reel survive, and the
    // lure has not gone back into the inventory.
    EXPECT_TRUE(spot().data_line->isEmpty && spot().data_lure->isEmpty);
    EXPECT_FALSE(spot().data_rod->isEmpty || spot().data_reel->isEmpty);
    EXPECT_TRUE(manager().get_inventory(fishing_gear_type::lure).empty());
}

TEST_F(RodFishing, CuttingTheLineLosesFishLineAndLureAndPaysNothing) {
    const float bucks = wallet().cash_sport_fishing;
    cast();
    wait_for_strike();
    play("tap toggle_cut\n expect screen fishing_cast\n expect text \"LINE BROKEN\"");
    EXPECT_FALSE(manager().fish_on);
    EXPECT_TRUE(spot().data_line->isEmpty && spot().data_lure->isEmpty);
    EXPECT_EQ(wallet().cash_sport_fishing, bucks);
}

// Each turn sets whether the fish counts as near, waits for one decision, and checks whether it
// runs and how many waves it has left. From 2 waves, a run that gets away leaves 1, and staying
// away takes no more. The next run leaves 0, after which a near fish no longer runs.
TEST_F(RodFishing, AFishRunsWhenItIsNearAndTiresOnlyOnARunThatGetsAway) {
    struct Turn {
        bool near, sprinting;
        int waves;
    };
    cast();
    wait_for_strike();
    spot().fish_data.waves = 2;
    for (const Turn& turn : {Turn{true, true, 2},
                             {false, false, 1},
                             {false, false, 1},
                             {true, true, 1},
                             {false, false, 0},
                             {true, false, 0}}) {
        // A trigger of 1000 makes the fish count as near at the distances met here, and 0 makes it
        // count as far.
        spot().fish_data.distance_trigger = turn.near ? 1000 : 0;
        // Waits just past the manager's own delay, so that the next decision has been made when
        // the checks run.
        player.wait(manager().fish_wait_time + 0.05f);
        EXPECT_EQ(manager().fish_sprinting, turn.sprinting);
        EXPECT_EQ(spot().fish_data.waves, turn.waves);
    }
}

TEST_F(RodFishing, AFishLeftToRunStopsAtTheEndOfTheLineAndComesStraightBackOnTheReel) {
    cast();
    wait_for_strike();
    // It runs for all it is worth, far from the boat, and no hand is on the reel.
    spot().fish_data.distance_trigger = 1000;
    // Enough waves that the fish does not tire during this test.
    spot().fish_data.waves = 1000;
    player.wait(90);
    ASSERT_EQ(player.screen(), "fishing_reel");
    // The line has run out to its full length, and the fish is held there without breaking it or
    // leaving the reel screen.
    EXPECT_NEAR(rig().distance, rig().line_total_length, 2);

    // Ends the run at the fish's next decision, which is why the wait below covers that delay and
    // then three seconds of cranking.
    spot().fish_data.distance_trigger = 0;
    player.hold("reel_hold");
    player.wait(manager().fish_wait_time + 3);
    player.release("reel_hold");
    EXPECT_LT(rig().distance, rig().line_total_length - 2) << "the first turns of the crank bring line in";
}

TEST_F(RodFishing, ReelAndRodBreakingTogetherCostOneBait) {
    rig_hook("hook_circle", 5);
    cast();
    wait_for_strike();
    // Both parts are nearly worn out, so the overload breaks them almost together.
    spot().data_reel->health = spot().data_rod->health = 0.05f;
    overload();
    until_screen("fishing_cast", 2);
    player.wait(0.5f);
    EXPECT_TRUE(player.shows("ROD BROKEN"));
    for (const TacklePtr& part : spot().slots()) EXPECT_TRUE(part->isEmpty);
    // From five baits to four: every slot has been emptied, but the bait on the hook is charged
    // once.
    EXPECT_EQ(baits_left(), 4);
}

TEST_F(RodFishing, ALureThatWearsOutOnTheStrikeStillLandsItsFish) {
    // So little health is left that the strike's own wear uses the lure up while the fish is
    // already on it.
    spot().data_lure->health = 0.001f;
    cast();
    wait_for_strike();
    reel_until("fishing_results");
    play("dismiss\n tap toggle_keep\n expect text \"Open Tackle\"");
    // The lure is gone but the line is still there, so a worn-out lure is not handled as a broken
    // line.
    EXPECT_TRUE(spot().data_lure->isEmpty);
    EXPECT_FALSE(spot().data_line->isEmpty);
    EXPECT_GT(read_boat().hold, 0);
}

TEST_F(RodFishing, AFishCannotBeKeptWithoutRoomNorASharkAtAll) {
    cast();
    wait_for_strike();
    // Fills the hold after the strike, so the fish is hooked normally and then has nowhere to go.
    current().current_fish_quota = current().fish_quota;
    reel_until("fishing_results");
    player.dismiss();
    EXPECT_FALSE(player.can_reach("toggle_keep"));
    player.tap("toggle_release");

    current().current_fish_quota = 0;
    cast();
    wait_for_strike();
    // Marks whichever species bit as a shark, so the test need not wait for a real one.
    spot().fish_data.metadata->is_shark = true;
    reel_until("fishing_results");
    // The refusal leaves the results on show, so the player can still release the fish.
    play(
        "dismiss\n tap toggle_keep\n expect text \"You cannot sell sharks\"\n dismiss\n expect screen fishing_results");
    EXPECT_EQ(read_boat().hold, 0);
}

// The rows build on each other. A first fish of 5 pays 3 gold. A trophy of the same 5 is no record
// and pays nothing. A trophy of 6 pays 1 gold, and a legend of 7 pays 1 gold and a blue chip. An
// ordinary fish of 8 takes the record but pays nothing.
TEST_F(RodFishing, OnlyAHeavierFishTakesTheRecordAndItsHonoursStay) {
    using enum fish_distribution_type;
    struct Case {
        float weight;
        fish_distribution_type band;
        bool record;
        int gold, blue_chips;
    };
    handline_fishing_data caught{.metadata = &species("bluefish")};
    for (const Case& c : {Case{5, q1, true, 3, 0},
                          {5, trophy, false, 0, 0},
                          {6, trophy, true, 1, 0},
                          {7, legend, true, 1, 1},
                          {8, q2, true, 0, 0}}) {
        // Balances are read again for each row, so the amounts expected are what that row alone
        // adds.
        const int gold = wallet().gold, blue_chips = wallet().auto_soaks_remaining;
        caught.weight = c.weight;
        caught.distribution_type = c.band;
        EXPECT_EQ(manager().register_fish(caught), c.record) << c.weight;
        EXPECT_EQ(wallet().gold, gold) << "paid only on the tap";
        settle();
        EXPECT_EQ(wallet().gold - gold, c.gold) << c.weight;
        EXPECT_EQ(wallet().auto_soaks_remaining - blue_chips, c.blue_chips) << c.weight;
    }
    const aquarium_data& record = manager().aquarium_dictionary.at("bluefish");
    // The last record was neither a trophy nor a legend, yet both marks won earlier must remain.
    EXPECT_TRUE(record.trophy && record.legend);
    EXPECT_EQ(record.rod_id, "BAITMASTER DOCKSIDE");
}

TEST_F(RodFishing, ATrophyIsNamedCountedAndWrittenInTheJournal) {
    current().boat_name = "Tern";
    // Doubles the experience for the catch, so the 30 set below becomes the 60 expected after the
    // restart.
    current().perk_2x_recreational_bonus = true;
    cast();
    wait_for_strike();
    // A reference to the spot's own data. The real bite is overwritten with known values so that
    // the journal line can be checked word for word: 3.5 is written as 3.500 and 14 as 14.000.
    handline_fishing_data& hooked = spot().fish_data;
    hooked.metadata = &species("bluefish");
    hooked.weight = 3.5f;
    hooked.size = 14;
    hooked.exp_reward = 30;
    hooked.distribution_type = fish_distribution_type::trophy;
    const int experience = wallet().exp_sport_fishing;
    reel_until("fishing_results");

    const CareerManager& career = *CareerManager::instance;
    const std::vector<std::string>& today = career.journal_list.at(0).logs;
    EXPECT_EQ(std::ranges::count(today, "Tern- Caught a Trophy Bluefish(3.500 lbs, 14.000 inches)"), 1);
    EXPECT_EQ(career.metric_dictionary.at("total_trophy_count").value, 1);
    // Lets the experience bar finish filling before the restart reads what was saved.
    player.wait(6);
    restart();
    EXPECT_NEAR(wallet().exp_sport_fishing, experience + 60, 1) << "the filling bar rounds up";
}

// ScriptedServices comes first among the bases, so services already exists when its address is
// passed to RodTest.
class RodFishingWithAds : protected ScriptedServices, public RodTest {
protected:
    RodFishingWithAds() : RodTest({.online = &services}) {}
};

TEST_F(RodFishingWithAds, TheResultsWaitForTheAdvertAndPayOnce) {
    answer();
    // Set before the catch, so that an advert is due when the fish comes aboard.
    game().ads->VAR_gameplay_seconds = 901;
    const float bucks = wallet().cash_sport_fishing;
    cast();
    wait_for_strike();
    const int reward = spot().fish_data.fish_bucks;
    player.hold("reel_hold");
    player.until(
        "the fish is aboard", [] { return !manager().fish_on; }, 120);
    // The advert has not been answered yet. Twenty seconds on, the reel screen must still be up
    // and nothing paid.
    play("release reel_hold\n wait 20\n expect screen fishing_reel");
    EXPECT_EQ(wallet().cash_sport_fishing, bucks);

    answer();
    play("wait 1\n expect screen fishing_results");
    // Equality, and not a lower bound, because a second payment would show here.
    EXPECT_EQ(wallet().cash_sport_fishing, bucks + float(reward));
}

TEST_F(RodFishing, TheDragDialSnapsToTheReelsDetents) {
    cast();
    // Drags straight out to the right of the dial. With six even steps up to 20, the second is 40
    // / 6, which is the 20 / 3 expected.
    player.drag("drag_dial", {50, 0}, 0.2f);
    EXPECT_NEAR(rig().drag, 20.0f / 3, 0.01f) << "three o'clock is the second of six";
}

// A speed is a distance divided by the frame's time, so a frame of zero length could leave values
// that are not finite. The speed must come out as zero, and a normal cast must still work
// afterwards.
TEST_F(RodFishing, AFrameThatTakesNoTimeLeavesTheRodSound) {
    player.scene().run_frame(0);
    player.step();
    EXPECT_TRUE(std::isfinite(rig().lure_firing_direction->right().x));
    EXPECT_EQ(rig().accelerometer_speed, Vec3{0});
    cast();
}

// No frame runs between hanging the lure again and casting it, so the cast starts before the rope
// has had time to settle.
TEST_F(RodFishing, ACastJustAfterTheLureIsRehungStillLands) {
    rig().joystick_direction = {0, 1};
    rig().reset_rope();
    rig().cast();
    until_screen("fishing_reel", 8);
}

TEST_F(RodFishing, ACastThatStrikesLandEndsThereAndIsReeledBackFromBehindIt) {
    Object& rock = player.scene().add_object("rock");
    // Placed 22 units in front of the rig, in the path of a straight cast.
    rock.set_position(rig().object().to_world({0, 0, 22}));
    rock.add<Collider>(CylinderShape{8, 30});
    cast();
    EXPECT_LT(rig().distance, 15);
    EXPECT_FALSE(rig().audio_cast->is_playing());

    rig().fish_check_timer = 1000;
    // Moves the lure from in front of the rock to 36 units out, behind it, so reeling has to bring
    // it back past the obstacle.
    rig().rb_lure_active->object().set_position(rig().object().to_world({0, 0, 36}));
    reel_until("fishing_cast");
}

TEST_F(RodFishing, ABiteDoesNotTakeTheCrankFromTheFingerOrTheKeyThatHoldsIt) {
    for (const auto& [press, lift] :
         {std::pair{"hold reel_hold", "release reel_hold"}, {"key_down space", "key_up space"}}) {
        cast();
        // The crank is held before the bite. The loop below then asks for a bite until one comes,
        // without running a frame in between.
        play(std::string(press) + "\n wait 0.2");
        while (!manager().fish_on) manager().ping_fish_query();
        player.wait(0.5f);
        // Still reeling, though the press was not repeated after the bite brought its change of
        // state.
        EXPECT_TRUE(rig().reeling) << press;
        until_screen("fishing_results");
        // Lets go and releases the fish, so that the key is tried from the same casting screen as
        // the finger was.
        play(std::string(lift) + "\n wait 1\n dismiss\n tap toggle_release\n wait 1");
    }
}

TEST_F(RodFishing, ATrolledHookStrikesAtOnceAndHandsThePlayerTheRod) {
    rig_hook("hook_j", 3);
    cast();
    // Holds off a bite while the line is being handed over to trolling.
    rig().fish_check_timer = 1000;
    play("tap toggle_troll\n expect screen fishing_cast\n key escape\n wait 0.5");
    // Escape may lead to the boat's screen. If it does, a push forward gets the boat moving so
    // that it tows the lure.
    if (player.screen() == "boat") play("key_down w\n wait 2\n key_up w");
    until_screen("fishing_reel", 300);
    // When cast by hand, a J hook has to be set with the stick. A trolled one must already have
    // its fish on when the reel screen opens, and the spot must have stopped trolling.
    EXPECT_TRUE(manager().fish_on);
    EXPECT_FALSE(spot().trolling);
    reel_until("fishing_results");
}

TEST_F(RodFishing, TheReelScreenIsFilledInItsFirstFrame) {
    rig().joystick_direction = {0, 1};
    // Casts on the rig directly, so the checks run as soon as the reel screen is up, without later
    // frames that could fill in a blank field.
    rig().cast();
    until_screen("fishing_reel", 8);
    EXPECT_GT(rig().distance, 5);
    EXPECT_NE(angling::controls().line_out->text, "0");
    EXPECT_TRUE(player.shows(" lbs")) << "the drag dial reads its setting";

    // A bite on a trolled line brings the reel screen up in the middle of a frame.
    reel_until("fishing_cast");
    cast();
    rig().fish_check_timer = 1000;
    play("tap toggle_troll\n expect screen fishing_cast\n key escape\n wait 0.5");
    if (player.screen() == "boat") play("key_down w\n wait 2\n key_up w");
    until_screen("fishing_reel", 300);
    // The hint for waiting would be wrong here, because this time the screen opened with a fish
    // already on the line.
    EXPECT_FALSE(player.shows("Watch the float")) << "a fish is already on";
}

TEST_F(RodFishing, ATrolledLineFollowsItsRodWhenTheModelsAreExchanged) {
    cast();
    player.tap("toggle_troll");
    const Ref<lure_trolling> towed = spot().lure_trolling;
    const float length = towed->line_length;

    // Someone else borrows its models, so the spot gets others when it is next loaded.
    fishing_profile& first = spot();
    // Gives up the spot's models and then takes them from the manager, so that loading the spot
    // again has to find others.
    first.free_models();
    for (const char* model : {"pole_6", "reel_minnow"}) manager().get_prop(model);
    // Makes the rig's own distance differ from the towed line's length. If reloading the spot took
    // the length from the rig, the last check would see it.
    rig().distance = 3;
    player.tap("rod_slot:1");

    // The towed line must end on the new stand and start at the new reel, while keeping the length
    // it had.
    EXPECT_TRUE(towed->end_pt->is_within(*first.fishing_stand));
    EXPECT_EQ(towed->line_renderer->points.at(0), first.reel->line_pts.at(0)->position());
    EXPECT_EQ(towed->line_length, length);
}

TEST_F(RodFishing, ATrolledLineWaitsBehindItsBoatAndCanBeReeledIn) {
    give_boat("sea_flea", 0);
    // Empties every fishing zone, so that no bite can end the trolling early.
    for (const auto& [id, zones] : ZoneManager::instance->fish_zones)
        for (const auto& fished_out : zones) fished_out->deplete();
    cast();
    play("tap toggle_troll\n key escape\n wait 0.5\n expect screen boat");
    // How far the lure is from its boat before the boat is moved. After the move the gap must be
    // the same to within 5 units, so the lure has to travel with it.
    const float astern = distance(spot().lure_trolling->object().position(), current().object().position());
    put_to_sea(0);
    game().set_current_boat(owned(0));
    current().start_driving();
    ui_hud::instance->switch_menu(menu_state::boat);
    take_up_rod();
    EXPECT_NEAR(distance(spot().lure_trolling->object().position(), current().object().position()), astern, 5);

    play("tap toggle_reel_in\n expect screen fishing_reel");
    reel_until("fishing_cast");
    EXPECT_FALSE(spot().trolling);
    cast();
}

TEST_F(RodFishing, TheBaitAndDepthChosenAreTheOnesCastAndTheRigCardSaysWhatTheyTake) {
    manager().add_bait(*make_tackle("bait_clam"), 2);
    rig_hook("hook_j", 3);
    spot().downrigger_enabled = true;
    // Turns at most twice, until herring is chosen, so that the one step left that follows starts
    // from a known bait.
    for (int turns = 0; turns < 2 && spot().bait_key != "bait_herring_0"; ++turns) player.tap("toggle_bait_right");
    play("tap toggle_bait_left\n tap toggle_depth\n tap toggle_depth\n expect text \"BOTTOM\"");
    play("tap toggle_fishing_gear_info\n expect text \"Targets bottom-level fish\"");
    play("key escape\n wait 1\n expect screen fishing_cast");
    cast();
    // Checked after the cast, since casting must use the choices made and not go back to defaults.
    EXPECT_EQ(spot().bait_key, "bait_clam_0");
    EXPECT_EQ(spot().depth_type, depth_profile::bottom);
}

TEST_F(RodFishing, AHookWhoseLastBaitWasEatenIsBareThoughTheBaitIsListedAgain) {
    rig_hook("hook_j", 1);
    ASSERT_EQ(spot().bait_key, "bait_herring_0");
    EXPECT_EQ(spot().get_lure_capabilities().find("BUY BAIT"), std::string::npos);
    // Takes away the last bait, after which the rig's description must ask the player to buy more.
    manager().remove_bait(spot().bait_key, 1);
    EXPECT_NE(spot().get_lure_capabilities().find("BUY BAIT"), std::string::npos);
    // As the next start lists every bait of the catalogue, with none of it.
    manager().bait_inventory["bait_herring_0"] = 0;
    // The bait has an entry again, but with a count of zero. The count has to decide, not the
    // presence of the entry.
    EXPECT_NE(spot().get_lure_capabilities().find("BUY BAIT"), std::string::npos);
}

TEST_F(RodFishing, TheRodsAngleAndFeelAreKept) {
    play("tap toggle_settings\n drag set_angle 300 0 0.2\n drag set_sensitivity 300 0 0.2");
    play("key escape\n wait 1\n expect screen fishing_cast");
    // Read before the restart, because the exact value the slider gave is what must come back.
    const float sensitivity = wallet().sensitivity;
    restart();
    EXPECT_EQ(wallet().starting_angle, 60);
    EXPECT_GT(sensitivity, 1);
    EXPECT_EQ(wallet().sensitivity, sensitivity);
    cast();
}

TEST_F(RodFishing, BigGameIsLandedWhereItCanBeSeen) {
    for (const std::string id : {"atlantic_halibut", "blue_marlin", "great_white_shark"}) {
        cast();
        wait_for_strike();
        // Turns whatever bit into the species under test. The weight is then lowered, and the
        // fish's model is replaced and attached, because the one that bit may be of another
        // species.
        species(id).generate_fish(spot());
        spot().fish_data.weight = 2;  // Within the starter kit's strength.
        manager().current_fish = manager().get_fish(id);
        manager().current_fish->attach_fish_pivot();
        reel_until("fishing_results");
        play("wait 2\n dismiss");
        // Projects the fish to screen coordinates. A positive z means in front of the camera, and
        // x and y must lie within the 1280 by 720 picture.
        const Vec3 mouth = game().rig_camera->root_cam->world_to_screen(manager().current_fish->object().position());
        EXPECT_TRUE(mouth.z > 0 && mouth.x > 0 && mouth.x < 1280 && mouth.y > 0 && mouth.y < 720) << id;
        play("tap toggle_release\n wait 4\n dismiss");
    }
}

TEST_F(RodFishing, ABoughtSpotIsNotOfferedAgain) {
    wallet().gold = 120;
    // Buying the spot takes 50 of the 120 gold. The 70 checked at the end shows that it was
    // charged once.
    play("tap rod_slot:2\n tap toggle_buy_fishing_spot\n dismiss");
    // With all of its tackle it shows no picture that could tell it from a locked one.
    player.tap("rod_slot:2");
    for (const char* name : {"rod_dockside", "reel_minnow", "line_mono", "lure_popper"})
        spot().install_gear(make_tackle(name));
    play("tap rod_slot:1\n tap rod_slot:2");
    // The slots are numbered from 1 and the list from 0, so rod_slot:2 is fishing_spots[1].
    EXPECT_TRUE(current().fishing_spots[1]->is_current());
    EXPECT_EQ(wallet().gold, 70);
    cast();
}

TEST_F(RodFishing, OnEveryBoatALureCastFromTheLastSpotComesBack) {
    play("key escape\n wait 0.5");
    std::vector<std::string> models;
    for (const auto& [name, model] : DataManager::instance->boat_dictionary)
        if (!model->fishing_spots.empty()) models.push_back(name);
    // Fails if the catalogue yields too few boats, so that the loop below cannot pass by trying
    // next to nothing.
    ASSERT_GT(models.size(), 5u);

    Vec2 place = fishing_ground;
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        give_boat(model, 0);
        // Each boat is put 150 units further along than the one before it.
        put_to_sea(0, place += Vec2{150, 0});
        take_up_rod();
        rig().switch_fishing_spot(current().fishing_spots.back());
        for (const char* name : {"rod_surfcaster", "reel_breaker", "line_mono", "lure_bucktail"})
            spot().install_gear(make_tackle(name));
        // Loads the controls again after the tackle was changed directly, so that they match it
        // before the cast.
        angling::controls().load_metadata();
        player.wait(0.5f);
        cast();
        // The upper bound is the line's doing, as this rod could throw farther, and the lower one
        // shows that the cast was not cut short by the boat itself.
        EXPECT_GT(rig().distance, 40);
        EXPECT_LT(rig().distance, 60) << "the line stops a cast that would fly farther";
        rig().fish_check_timer = 1000;
        reel_until("fishing_cast");
        play("key escape\n wait 0.5");
    }
}

}  // namespace
}  // namespace brinehold
