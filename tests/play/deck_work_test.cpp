/*
 * Checks that gear, rigs, chests and the boat herself end in the right state when work on deck is
 * cut short by a tow, a docking, a change of boat or a restart. Boats are given with their gear
 * aboard, so no shop visit is needed, and are then worked through the tools window, the lever and
 * the radio. Values read through owned() after a restart show what was saved; references such as
 * crabber are used only before one.
 */
#include "engine/physics/drone_flight.h"
#include "game/boat/boat_controls.h"
#include "game/boat/pickup_sensor.h"
#include "game/core/gear_data.h"
#include "game/core/metadata_gear.h"
#include "game/zones/pin.h"
#include "game/zones/rope_controller.h"
#include "game/zones/tools.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class DeckWork : public HarbourTest {
protected:
    /// Opens the gear window, finds the item and deploys it.
    void deploy(const std::string& gear_id) {
        tools& window = *ui_hud::instance->tools;
        // The same button opens and closes the window, so it is tapped only when the window is
        // hidden.
        if (!window.shown()) player.tap("toggle_tools");
        // Turns at most five times and then deploys whatever is selected, so the item must lie
        // within five steps of the one shown first.
        for (int turns = 0; turns < 5 && window.selected_gear->gear_id != gear_id; ++turns) player.tap("toggle_right");
        player.tap("toggle_gear_selection");
    }

    void run_for(float seconds) {
        set_lever(1);
        player.wait(seconds);
        set_lever(0);
    }

    // Ends in the dock, so a test that goes on at sea must call put_to_sea() again.
    void call_for_a_tow() { play("tap toggle_radio\ntap toggle_tow\ntap toggle_tow_yes\nwait 1\nexpect screen dock"); }

    /// Floats the bonus chest that far ahead of the boat.
    void float_chest(float metres) {
        home().spawn_chest();
        // The offset is in the boat's own axes, with z ahead, so the chest lies before the bow on
        // whatever heading she has.
        game().chest->set_position(current().object().to_world({0, 0, metres}));
    }
};

TEST_F(DeckWork, CheckingAPotFillsTheHoldUpToTheQuotaAndLeavesItSoaking) {
    boat& crabber = give_boat("skipjack", 1, {"crab_pot"});
    put_to_sea(1);
    deploy("crab_pot");
    pin& pot = *crabber.pin_list.at(0);
    // Swaps the natural catch for a known 20 lbs.
    pot.fish_inventory.clear();
    pot.fish_inventory["blue_crab"] = std::make_shared<fish_data>(species("blue_crab"), 20);
    // Leaves room for 10 lbs, so half of the pot's 20 fits and the rest is excess.
    crabber.current_crustacean_quota = crabber.crustacean_quota - 10;

    play("clock 5\ntap toggle_check_gear\nexpect text \"You have reached your crustacean quota and excess fish\"");
    // The hold's key opens it, and closes it again although the panel covers its button.
    play("dismiss\nkey h\nwait 0.5\nexpect text \"10 lbs\"\nkey h\nwait 0.5\nexpect no text \"10 lbs\"\nrestart");
    // Counts pounds in the hold, not money: the panel showed the same figure as "10 lbs".
    EXPECT_EQ(owned(0).current_fish_value, 10);
    EXPECT_EQ(owned(0).pin_list.size(), 1u);
}

TEST_F(DeckWork, AnEmptyTowedHaulLeavesTheCrewAbleToReachPots) {
    give_boat("harbour_belle", 1, {"rig_micro_dragger", "shrimp_trawl", "crab_pot"});
    put_to_sea(1);
    deploy("shrimp_trawl");
    player.until(
        "the net is down", [] { return current().dragging; }, 60);
    player.tap("toggle_retrieve");
    player.until(
        "the net is up", [] { return !current().rig_pin; }, 60);
    // The lever was never pushed, so the net went down and came up without a tow. The test means
    // nothing unless that haul was empty.
    ASSERT_EQ(read_boat().hold, 0);

    deploy("crab_pot");
    EXPECT_TRUE(player.can_reach("toggle_check_gear"));
}

TEST_F(DeckWork, TheTimeMachineFillsAFreshPotThreeTimesOver) {
    boat& crabber = give_boat("skipjack", 1, {"crab_pot"});
    put_to_sea(1);
    deploy("crab_pot");
    crabber.pin_list.at(0)->fish_inventory.clear();
    crabber.pin_list.at(0)->fish_inventory["blue_crab"] = std::make_shared<fish_data>(species("blue_crab"), 10);
    // Worked out before the tap, because the boat's price has to be known while the chips are
    // still unspent.
    const int chips_left = wallet().auto_soaks_remaining - crabber.blue_chip_cost;
    play("tap toggle_radio\ntap toggle_time_machine\nexpect text \"super soaked\"\ndismiss");
    // No clock step is played, so the time machine alone makes the pot ready and turns its 10 lbs
    // into 30.
    play("tap toggle_check_gear\nrestart");
    EXPECT_EQ(owned(0).current_fish_value, 30);
    EXPECT_EQ(wallet().auto_soaks_remaining, chips_left);
}

TEST_F(DeckWork, GearThatBreaksOrIsAbandonedFreesItsSpaceForGood) {
    boat& crabber = give_boat("bluewater", 1, {"crab_pot", "rig_long_line", "long_line"});
    put_to_sea(1);
    deploy("crab_pot");
    // At zero health the pot breaks when it is hauled, instead of returning to the inventory.
    crabber.pin_list.at(0)->gear_data->health = 0;
    play("clock 60\ntap toggle_gear\nexpect text \"GEAR BROKEN\"\ndismiss");
    deploy("long_line");
    run_for(12);
    // A line drops by itself when it runs out, so after twelve seconds there may be nothing left
    // to drop.
    if (crabber.longline_pin) player.tap("toggle_drop_line");
    call_for_a_tow();
    // The broken pot has left the list, and the line has stayed out although its boat was towed
    // home.
    ASSERT_EQ(crabber.pin_list.size(), 1u);

    play("dismiss\ntap go_to_upgrade\ntap load_inventory");
    player.tap("toggle_abandon");
    // With pot and line both gone, the rig is the one thing still taking up storage.
    EXPECT_EQ(crabber.current_gear_value, crabber.primary_rig->profile.storage_cost);
    EXPECT_TRUE(game().pins->find_all<pin>().empty());
    player.start();
    EXPECT_TRUE(owned(0).pin_list.empty() && owned(0).gear_inventory.empty());
}

TEST_F(DeckWork, ATrawlerTakenOverAtSeaCanShootAndHaulHerNet) {
    boat& trawler = give_boat("kittiwake", 1, {"rig_net", "otter_trawl", "paravene"});
    give_boat("harbour_belle", 2, {"rig_micro_dragger", "shrimp_trawl"});
    put_to_sea(1);
    // Put to sea last, so the second boat is the current one and shoots her net first.
    put_to_sea(2, open_water + Vec2{0, 600});
    deploy("shrimp_trawl");
    player.until(
        "the net to be down", [&] { return current().dragging; }, 60);
    play("tap toggle_map\nwait 1\ndismiss");
    play("tap toggle_boat\nwait 1");
    ASSERT_TRUE(trawler.is_current());
    // Leaving a boat with her net down takes it in and returns it to her inventory.
    EXPECT_FALSE(owned(1).rig_pin);
    EXPECT_EQ(owned(1).gear_inventory.size(), 1u);
    player.wait(3);
    // Both boats are worked through the same rope controller, so after the switch its load must
    // hang by the trawler and not 600 away.
    const Vec3 hanging = game().rope_rig_primary_left->load_point->position();
    EXPECT_LT(distance(hanging, trawler.object().position()), 30);

    play("tap toggle_tools\ntap toggle_depth\nexpect text \"BOTTOM\"\ntap toggle_depth\nexpect text \"PELAGRIC\"");
    deploy("otter_trawl");
    player.until(
        "the net to be down", [&] { return trawler.dragging; }, 60);
    player.tap("toggle_retrieve");
    player.until(
        "the net to be up", [&] { return !trawler.rig_pin; }, 120);
}

TEST_F(DeckWork, AnInsuredBoatIsMendedFreeWhenSheDocks) {
    boat& insured = give_boat("skipjack", 1, {"insurance"});
    visit_berth(1);
    // Damaged in the berth, so any repair has to come from the docking that follows.
    insured.current_hull_health = 0.3f;
    const float cash = wallet().cash;
    play("tap deploy\nuntil text \"Tap to dock boat.\"\ntap toggle_notification\nrestart");
    EXPECT_EQ(owned(0).current_hull_health, 1);
    EXPECT_EQ(wallet().cash, cash);
}

TEST_F(DeckWork, ATowTakesInWhateverGearIsOut) {
    give_boat("harbour_belle", 1, {"rig_micro_dragger", "shrimp_trawl"});
    give_boat("bluewater", 2, {"rig_long_line", "long_line"});
    for (const auto& [position, gear_id] : {std::pair(0, "shrimp_trawl"), {1, "long_line"}}) {
        put_to_sea(owned(position).boat_point->index);
        deploy(gear_id);
        run_for(8);
        ASSERT_TRUE(current().has_gear_out());
        call_for_a_tow();

        put_to_sea(current().boat_point->index);
        // The helm must not offer to retrieve gear that the tow has already taken in.
        EXPECT_FALSE(player.can_reach("toggle_retrieve") || player.can_reach("toggle_drop_line")) << gear_id;
        EXPECT_EQ(current().gear_inventory.size(), 1u) << gear_id;
        // Running again must not bring the old tow back to life; deploying afterwards shows that
        // the gear is still usable.
        run_for(8);
        EXPECT_FALSE(current().dragging);
        deploy(gear_id);
        EXPECT_TRUE(current().has_gear_out());
        call_for_a_tow();
    }
}

TEST_F(DeckWork, ALineEndsWithTheGearThatItBeganWith) {
    boat& liner = give_boat("bluewater", 1, {"rig_long_line", "long_line", "crab_pot"});
    put_to_sea(1);
    deploy("long_line");
    // Held so that the finished line can be shown to point back to this very pin.
    const Ref<pin> first_end = liner.longline_pin;
    EXPECT_FALSE(player.can_reach("toggle_tools") || player.can_reach("toggle_gear_selection"));
    // The buttons are out of reach, so the window is called directly: even then, neither choosing
    // nor deploying may touch a line that is being laid.
    ui_hud::instance->tools->toggle_right();
    ui_hud::instance->tools->toggle_gear_selection();
    EXPECT_EQ(liner.longline_pin, first_end);
    EXPECT_TRUE(liner.pin_list.empty());

    // The line drops by itself when it runs out.
    set_lever(1);
    player.until(
        "the line is laid", [&] { return !liner.longline_pin; }, 120);
    ASSERT_EQ(liner.pin_list.size(), 1u);
    EXPECT_EQ(liner.pin_list[0]->gear_data->gear_id, "long_line");
    // The far end stands in the pin list and keeps the first end as its child.
    EXPECT_EQ(liner.pin_list[0]->child, first_end);
    ASSERT_EQ(liner.gear_inventory.size(), 1u);
    EXPECT_EQ(liner.gear_inventory[0]->gear_id, "crab_pot");
}

TEST_F(DeckWork, GearMustBeInBeforeTheBoatDocks) {
    give_boat("bluewater", 1, {"rig_long_line", "long_line"});
    visit_berth(1);
    play("tap deploy\ndismiss");
    deploy("long_line");
    // The first tap on the notification is refused with the line still out; once it is dropped,
    // the same tap docks the boat.
    play("expect text \"Drop line before docking\"\ntap toggle_notification\nexpect screen boat");
    play("tap toggle_drop_line\ntap toggle_notification\nexpect screen dock");
}

TEST_F(DeckWork, DockingEndsTrolling) {
    give_boat("skipjack", 1);
    visit_berth(1);
    play("tap deploy\ndismiss");
    current().troll();
    player.tap("toggle_notification");
    EXPECT_FALSE(current().trolling);
}

TEST_F(DeckWork, AChestTakenByTheDroneCannotBeTakenAgainByTheBoat) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    wallet().drone_unlocked = true;
    const int chests = wallet().chest_basic_count;
    float_chest(4);
    play("wait 1\nexpect text \"BONUS CHEST\"\ntap toggle_drone\nexpect screen drone");

    // Down as far as it goes, by a stick that opens under the thumb.
    play("hold 1000,300\ndrag 1000,300 0 -90 0.2\nwait 4\nrelease 1000,300");
    // The drone's floor is a height of 3, from which the chest can be reached.
    EXPECT_NEAR(game().drone_controller->object().position().y, 3, 0.3f);
    play("tap toggle_chest\ndismiss\ntap back\nwait 1\nexpect no text \"BONUS CHEST\"");
    EXPECT_EQ(wallet().chest_basic_count, chests + 1);

    // A second chest shows that the boat can still take one of her own. The final count is two
    // more: one by drone, one by boat, both saved.
    float_chest(4);
    play("wait 1\ntap toggle_gear\ndismiss\nexpect no text \"BONUS CHEST\"\nrestart");
    EXPECT_EQ(wallet().chest_basic_count, chests + 2);
}

TEST_F(DeckWork, ShowingARigThatTheBoatLacksChangesNothing) {
    boat& trawler = give_boat("harbour_belle", 1, {"rig_crab_block"});
    const GearPtr fitted = trawler.primary_rig;
    // The boat has neither this rig nor the paravene, so both requests must leave the fitted crab
    // block equipped.
    trawler.force_load_primary_rig(gear_type::rig_net);
    trawler.force_load_secondary_rig(gear_type::paravene);
    EXPECT_TRUE(trawler.primary_rig_equipped && fitted->equipped);
    EXPECT_EQ(trawler.primary_rig, fitted);
}

TEST_F(DeckWork, TheShopShowsTheLastRigOfItsKind) {
    boat& trawler = give_boat("harbour_belle", 1);
    // Copies the pointer out of the list, since emplace_back() may move the elements and leave a
    // reference or iterator dangling.
    const GearPtr net = *std::ranges::find(trawler.rigs, gear_type::rig_gill_net,
                                           [](const GearPtr& slot) { return slot->metadata_gear->type; });
    const GearPtr twin = trawler.rigs.emplace_back(std::make_shared<gear_data>(*net));
    twin->rig = net->rig;
    trawler.force_load_primary_rig(gear_type::rig_gill_net);
    // Two slots now match the type and the later one wins. Being shown does not make it equipped.
    EXPECT_EQ(trawler.primary_rig, twin);
    EXPECT_FALSE(trawler.primary_rig_equipped || net->equipped || twin->equipped);
}

}  // namespace
}  // namespace brinehold
