/*
 * Sails boats from berth to open sea and back, through the same levers, keys and taps that a
 * player has. Most tests give a boat, put it to sea, set the lever and then read speed, fuel or
 * position. Places that must stay comparable over a long run are kept as chart positions, because
 * the world's origin moves under the boat. Raw object positions are compared only over short
 * stretches or as differences. Several tests bring a rare event close by writing to the boat's
 * state first.
 */
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/drone_flight.h"
#include "engine/physics/waves.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_rules.h"
#include "game/boat/cargo.h"
#include "game/boat/rig_camera.h"
#include "game/boat/sensor_dock.h"
#include "game/zones/gear_holder.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/rig.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class Voyage : public HarbourTest {
protected:
    static boat_controls& helm() { return *ui_hud::instance->boat_controls; }

    /// Degrees to starboard that the boat turns in two seconds.
    float turn_made() {
        const float before = current().object().euler().y;
        player.wait(2);
        // Headings wrap at 360, so plain subtraction would read a turn from 350 to 10 degrees as
        // -340.
        return delta_angle(before, current().object().euler().y);
    }
};

TEST_F(Voyage, ABoatGoesOutAndComesBackToItsBerthForFuel) {
    give_boat("skipjack", 1);
    play("tap toggle_go_fishing\ntap deploy\nexpect screen boat");
    // Taken before the boat moves, as the mark for steering out and back.
    const Vec2 berth = chart_position(home().boat_points[1]->sensor_dock->object());
    EXPECT_FALSE(home().boat_points[1]->boat);

    set_lever(1);
    // Goes far enough out to reach full speed and to lose the offer to dock.
    bot.helm.steer_to(berth + Vec2{350, 0});
    EXPECT_GT(read_boat().knots, 20);
    EXPECT_LT(read_boat().knots, 30);
    EXPECT_FALSE(player.shows("Tap to dock"));

    // Comes back fast only to 150, then slows to approach the berth until the offer appears.
    bot.helm.steer_to(berth + Vec2{150, 0});
    set_lever(0.4f);
    bot.helm.steer_for(berth, [&] { return player.shows("Tap to dock boat."); });
    play("tap toggle_notification\nexpect screen dock");
    EXPECT_EQ(current().boat_point, home().boat_points[1]);
    // The trip may burn between 600 and 840 of fuel. The band is wide because steering and sea
    // vary the course.
    EXPECT_NEAR(current().fuel_capacity - read_boat().fuel, 720, 120);
    EXPECT_LT(read_boat().hull, 1);

    const float cash = wallet().cash;
    // The restart comes before the checks, so the refuelling and repair must have been saved. The
    // prices are not pinned, only that something was paid.
    play("dismiss\ntap go_to_maintenance\ntap toggle_refuel\ntap toggle_repair\nrestart\ntap toggle_go_fishing");
    EXPECT_LT(wallet().cash, cash);
    EXPECT_EQ(read_boat().fuel, current().fuel_capacity);
    EXPECT_EQ(read_boat().hull, 1);
}

TEST_F(Voyage, EveryControlModeAndTheKeysTurnTheBoat) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    // Each row pairs a way to start a turn with the way to end it. Modes 0 and 3 appear twice
    // because two kinds of input steer in them.
    const struct {
        int mode;
        const char *turn, *straighten;
        float direction;
    } cases[] = {{0, "hold throttle_right", "release throttle_right", 1},
                 {0, "key_down a", "key_up a", -1},
                 {1, "key_down right", "key_up right", 1},
                 {3, "key_down left", "key_up left", -1},
                 {2, "tilt 0.3 0 -1", "tilt 0 0 -1", 1},
                 {3, "tilt -0.3 0 -1", "tilt 0 0 -1", -1}};
    for (const auto& c : cases) {
        wallet().controls_index = c.mode;
        // The mode is written to the wallet, and the helm has to load it again before the next
        // input.
        helm().load_metadata();
        play("key_down w\nwait 2\nkey_up w");
        play(c.turn);
        // Multiplying by the direction makes a turn to port positive, so one limit serves both
        // sides and a turn the wrong way fails.
        EXPECT_GT(turn_made() * c.direction, 15) << c.turn;
        play(c.straighten);
        // Lets the swing die away before the heading is measured again.
        player.wait(2);
        EXPECT_NEAR(turn_made(), 0, 4) << c.straighten;
    }
}

TEST_F(Voyage, AFingerTurnsTheWheel) {
    give_boat("skipjack", 1);
    wallet().controls_index = int(SteeringMode::wheel);
    put_to_sea(1);
    set_lever(1);
    const Vec2 hub = player.locate("update_steering");
    // The finger is named by the point where it went down, 80 above the hub, and the moves below
    // refer to it by that name.
    const std::string rim = fmt::format("{:.0f},{:.0f}", hub.x, hub.y + 80);
    player.hold(rim);
    // Goes round in steps of ten degrees with a frame for each. A single jump to 270 could not be
    // told from 90 the other way.
    for (float angle = 0; angle <= 270; angle += 10, player.step())
        player.move_finger(rim, hub + 80.0f * Vec2{std::sin(radians(angle)), std::cos(radians(angle))});
    // The finger has made three quarters of a turn, and the rudder is expected at the square of
    // that, 0.5625.
    EXPECT_NEAR(helm().rudder, 0.75f * 0.75f, 0.03f);
    EXPECT_GT(turn_made(), 15);
}

TEST_F(Voyage, TheDroneFliesThroughAShiftOfTheOriginAndFindsTheBoatWhereItWas) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    wallet().drone_unlocked = true;
    const BoatReading before = read_boat();
    const Vec3 origin = game().point_of_origin->position();
    play("tap toggle_drone\nkey_down w");
    // Flies on until the origin has really moved, since without a shift the checks on the boat
    // would prove little.
    player.until(
        "the world shifts", [&] { return game().point_of_origin->position() != origin; }, 120);
    play("wait 1\nkey_up w\ntap back\nwait 1\nexpect screen boat");
    EXPECT_TRUE(current().object().active());
    // The reading survives the shift, so a boat left behind by it would show up as a large
    // distance.
    EXPECT_LT(distance(read_boat().position, before.position), 5);
    EXPECT_NEAR(read_boat().fuel, before.fuel, 30);
}

TEST_F(Voyage, ThrustersWalkTheBoatSideways) {
    give_boat("harbour_belle", 1, {"thruster"});
    put_to_sea(1);
    const Vec3 start = current().object().position(), starboard = current().object().right();
    play("tap toggle_thrusters\nhold bow_right\nhold stern_right\nwait 6");
    EXPECT_FALSE(player.can_reach("set_throttle"));
    // The dot product keeps only the movement to starboard, so drifting ahead or astern does not
    // count.
    EXPECT_GT(dot(current().object().position() - start, starboard), 2);
}

TEST_F(Voyage, TheAnchorHoldsUntilTheThrottleIsOpened) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    set_lever(0.1f);
    player.tap("anchor_lock");
    const Vec2 berth = read_boat().position;
    player.wait(5);
    EXPECT_LT(distance(read_boat().position, berth), 0.05f);

    set_lever(1);
    player.wait(5);
    // Opening the throttle releases the anchor by itself, and at speed the control is no longer
    // offered.
    EXPECT_FALSE(helm().button_anchor->is_on());
    EXPECT_GT(read_boat().knots, 15);
    EXPECT_FALSE(player.can_reach("anchor_lock"));
}

TEST_F(Voyage, TheLightSwitchShowsTheLightsOfABoatTakenOverAtNight) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    play("tap toggle_map\nclock 660\nrestart\ndismiss\ntap toggle_go_fishing\ntap toggle_map\nwait 1\ndismiss");
    // Takes the boat over from the fleet list and not by deploying it, so the helm meets a boat
    // whose lights are already on. If the switch were out of step, its first tap would leave them
    // burning.
    play("tap toggle_marina\ntap toggle_port_info\ntap show_fleet\ntap toggle_boat_tile\nwait 1\nexpect screen boat");
    EXPECT_TRUE(current().lights_on());
    player.tap("toggle_lights");
    EXPECT_FALSE(current().lights_on());
}

TEST_F(Voyage, TheLightSwitchWorksTheSideLightsAndTheRigsLamps) {
    boat& trawler = give_boat("kittiwake", 1, {"rig_net"});
    put_to_sea(1);
    // Starts with the lights off, so the first tap turns them on and the second off.
    for (const bool on : {true, false}) {
        player.tap("toggle_lights");
        EXPECT_EQ(trawler.primary_rig->rig->lens_flare.at(0)->enabled(), on);
        EXPECT_EQ(trawler.gear_holder->light_left->material(0)->lit, !on) << "a burning lamp needs no daylight";
    }
}

TEST_F(Voyage, TheOfferToDockGoesWithItsSensor) {
    give_boat("skipjack", 1);
    play("tap toggle_go_fishing\ntap deploy\nexpect text \"Tap to dock\"");
    // Nothing moves the boat here. The offer has to go because the sensor behind it is switched
    // off.
    home().disable_dock_sensors();
    EXPECT_FALSE(player.shows("Tap to dock"));
}

TEST_F(Voyage, TheLeverHintStandsInTheBerthAndNotOnceTheBoatHasLeftIt) {
    give_boat("skipjack", 1);
    play("tap toggle_go_fishing\ntap deploy\nexpect screen boat\nwait 1");
    constexpr const char* hint = "Push the lever ahead to leave harbour";
    EXPECT_TRUE(player.shows(hint));
    const Vec2 berth = chart_position(home().boat_points[1]->sensor_dock->object());

    // A hundred metres out the sea is still calm, but the berths are behind her.
    set_lever(1);
    bot.helm.steer_to(berth + Vec2{100, 0});
    // Both detours leave the boat screen and come back with the lever at rest, which is when the
    // hint could return.
    for (const char* notch : {"tap toggle_radio\ntap toggle_stripe", "tap toggle_map\nwait 1\ndismiss\ntap back"}) {
        SCOPED_TRACE(notch);
        play(std::string(notch) + "\nexpect screen boat\nwait 1");
        // The lever at 0 and the calm zone are what make the missing hint count. If either failed,
        // its absence would say nothing about having left the berth.
        ASSERT_EQ(helm().slider->value(), 0);
        EXPECT_TRUE(game().rig_camera->calm_zone);
        EXPECT_FALSE(player.shows(hint));
    }
}

TEST_F(Voyage, ASmallBoatKeepsToTheWaterAtFullSpeedIntoAStorm) {
    give_boat("skipjack", 1);
    put_to_sea(1, {3000, 0});
    game().rig_camera->waves(waves_type::perfect_storm);
    current().object().set_euler({0, 70, 0});
    set_lever(1);
    // Gives the boat time to reach speed before the frames are checked.
    player.wait(12);
    for (int frame = 0; frame < 1200; ++frame, player.step()) {
        const Vec3 hull = current().object().position();
        // Compares the hull with the wave under it in each of 1200 frames. The assertion ends the
        // test at the first frame out of bounds.
        ASSERT_NEAR(hull.y, player.scene().system<Waves>().height(hull), 1.5f);
    }
}

TEST_F(Voyage, TheCatchPilesUpOnDeckAsTheHoldFills) {
    give_boat("harbour_belle", 1);
    put_to_sea(1);
    const auto baskets = [&] {
        // The deck is brought up to date by a frame, so one passes before the baskets are counted.
        player.step();
        return std::ranges::count_if(current().cargoes.at(0)->list, [](Ref<Object> each) { return each->active(); });
    };
    EXPECT_EQ(baskets(), 0);
    current().add_fish(species("blue_crab"), current().fish_capacity / 2, false);
    EXPECT_EQ(baskets(), 3);
}

TEST_F(Voyage, TheAutopilotSteersToItsWaypointAndSignsOff) {
    give_boat("bluewater", 1, {"auto_pilot"});
    put_to_sea(1);
    play("tap toggle_auto_pilot\nexpect text \"NO WAYPOINT DETECTED\"");
    EXPECT_FALSE(helm().auto_piloting);

    map_menu& chart = *ui_hud::instance->map_menu;
    chart.place_waypoint(Vec3{open_water.x - 150, 0, 300});
    // Placing a waypoint does not by itself give the autopilot its target here, so both are set.
    chart.waypoint_auto_pilot = chart.waypoints[0];
    set_lever(1);
    player.tap("toggle_auto_pilot");
    player.until(
        "it arrives", [&] { return player.shows("DESTINATION REACHED"); }, 90);
    EXPECT_FALSE(helm().auto_piloting);
}

TEST_F(Voyage, ABoatThatRunsDryIsTowedHomeWithoutItsCatch) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    current().add_fish(species("bluefish"), 20, true);
    // Leaves so little fuel that the tank runs dry within the time allowed.
    current().current_fuel_capacity = 60;
    set_lever(1);
    player.until(
        "the tank is dry", [&] { return !player.can_reach("set_throttle"); }, 30);

    // Read once the boat is adrift, so the difference is the tow alone. The fee is a twentieth of
    // the boat's value, for example 500 for a boat worth 10000.
    const float cash = wallet().cash;
    play("wait 0.5\ntap \"Out of fuel\"\ntap toggle_tow\ntap toggle_tow_yes\nwait 1\nexpect screen dock");
    EXPECT_EQ(wallet().cash, cash - float(current().cash_value) * 0.05f);
    EXPECT_EQ(read_boat().hold, 0);
    // The catch is lost, but the 20 fish still count against the quota.
    EXPECT_EQ(current().current_fish_quota, 20);

    play("tap deploy\nexpect text \"Fix your boat\"\ndismiss\ntap go_to_maintenance\ntap toggle_refuel\ntap back");
    play("tap deploy\nexpect screen boat");
    EXPECT_TRUE(player.can_reach("set_throttle"));
}

TEST_F(Voyage, AnUnreliableEngineBreaksDownAndOffersTheRepair) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    // An engine with a reliability of 1 would not suit this test, so that is ruled out first.
    ASSERT_LT(current().engine_profile->reliability, 1);
    // Brings the breakdown close, so the test need not wait for a long run.
    current().breakdown_distance = 30;
    set_lever(1);
    play("until text \"ENGINE BROKEN\"");
    EXPECT_FALSE(player.can_reach("set_throttle"));
    play("tap toggle_repair\nexpect screen minigame_menu");
}

TEST_F(Voyage, TheOriginShiftsUnseenWithGearInTheWater) {
    give_boat("harbour_belle", 1, {"crab_pot"});
    put_to_sea(1, {400, 0});
    play("tap toggle_tools\ntap toggle_gear_selection\nexpect text \"KNOTS\"");
    const Vec2 pot = chart_position(current().pin_list.at(0)->object());
    set_lever(1);
    bot.helm.steer_to({700, 0});

    const Camera& camera = *game().rig_camera->root_cam;
    // Camera and boat are both moved by a shift, so their difference stays steady unless one of
    // them moves a frame late.
    const auto view = [&] { return camera.object().position() - current().object().position(); };
    Vec3 origin = game().point_of_origin->position();
    // Runs until two shifts have been seen, comparing each frame with the one before it. Messages
    // are dismissed between the measurements.
    for (int shifts = 0; shifts < 2; player.dismiss()) {
        const BoatReading before = read_boat();
        const Vec3 view_before = view();
        player.step();
        const BoatReading after = read_boat();
        ASSERT_LT(distance(view(), view_before), 0.3f);
        ASSERT_LT(distance(after.position, before.position), 0.5f);
        ASSERT_NEAR(after.knots, before.knots, 0.5f);
        ASSERT_NEAR(after.fuel, before.fuel, 0.5f);
        // Ends the loop if the shifts fail to come, as nothing else limits it.
        ASSERT_LT(player.seconds_played(), 900);
        // Stores the new origin and compares the old one with it, which adds 1 only on a frame
        // that shifted.
        shifts += std::exchange(origin, game().point_of_origin->position()) != game().point_of_origin->position();
    }

    // The pot was dropped before the shifts and has to lie at the same place on the chart after
    // them.
    EXPECT_LT(distance(chart_position(current().pin_list.at(0)->object()), pot), 0.1f);
    set_lever(0);
    player.wait(8);
    put_boat(pot);
    play("wait 1\nclock 10\ntap toggle_gear");
    EXPECT_TRUE(current().pin_list.empty());
    EXPECT_TRUE(player.can_reach("toggle_tools"));
}

}  // namespace
}  // namespace brinehold
