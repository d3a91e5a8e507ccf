/*
 * Sails a boat along the coast to check what the land does to it: when scenery is live, where
 * beach and quay stop a hull, where a berth is offered, and how compass and lighthouse respond.
 * Most tests give a boat, put it to sea, then move it by chart position and let the game settle
 * before reading the result. On the chart, x grows seaward and falls towards the north, where the
 * land lies, and y runs along the shore.
 */
#include "stage/world/coast.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/system_device.h"
#include "engine/graphics/terrain.h"
#include "engine/physics/body.h"
#include "engine/storage/content.h"
#include "engine/widgets/image.h"
#include "game/boat/boat_controls.h"
#include "game/boat/lighthouse.h"
#include "game/boat/rig_camera.h"
#include "game/career/career_manager.h"
#include "game/ui/compass.h"
#include "game/zones/pin.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class Coasting : public HarbourTest {
protected:
    // One live tile is enough, so a false result means that the whole terrain is out of sight.
    static bool land_in_sight() {
        return std::ranges::any_of(DataManager::instance->terrain_list, [](Ref<Terrain> tile) { return tile->live(); });
    }
    static bool in_sight(const std::string& scenery) { return game().world->find_child(scenery)->active(); }
};

TEST_F(Coasting, TheTownIsThereForAnEmptyBerthAndGoneFromTheOpenSea) {
    visit_berth(1);
    EXPECT_TRUE(land_in_sight() && in_sight("gullhaven scenery"));
    EXPECT_FALSE(in_sight("saltmarsh scenery"));

    give_boat("skipjack", 1);
    put_to_sea(1, {24'000, -5000});
    // Fails if either the terrain or the town's scenery is still there.
    EXPECT_FALSE(land_in_sight() || in_sight("gullhaven scenery"));
}

TEST_F(Coasting, TheLandDoesNotBlinkWhenTheOriginMoves) {
    give_boat("skipjack", 1);
    // Starts 40 short of the warp distance, so a short run at full lever brings the origin to
    // move.
    put_to_sea(1, {game().rig_camera->warp_distance - 40, 0});
    const Vec3 origin = game().point_of_origin->position();
    set_lever(1);
    // The land is checked before the origin is compared, so the frame of the warp itself is
    // covered along with those leading up to it.
    player.until("a warp", [&] {
        EXPECT_TRUE(land_in_sight());
        return game().point_of_origin->position() != origin;
    });
}

TEST_F(Coasting, ABoatAtFullSpeedIsStoppedByTheBeachAndByTheQuay) {
    const CoastPtr coast = read_coast(Content{installed_content_folder()});
    give_boat("skipjack", 1);
    put_to_sea(1);
    for (const Vec2 start : {Vec2{-200, -1200}, Vec2{60, 85}}) {
        put_boat(start);
        // Speed left from the run before would otherwise carry into this one.
        current().rb->stop();
        current().object().set_euler({0, -90, 0});
        set_lever(1);
        float farthest_north = start.x;
        for (int second = 0; second < 45; ++second) {
            player.wait(1);
            const Vec2 place = read_boat().position;
            farthest_north = std::min(farthest_north, place.x);
            // Checked each second rather than at the end, so a boat that crosses the land and
            // comes out again is caught.
            ASSERT_LT(coast->inland(place), 25);
            // The quay's line binds only within its reach along the shore; elsewhere the inland
            // limit alone applies.
            if (std::abs(place.y) < harbour_layout::quay_reach) ASSERT_GT(place.x, harbour_layout::quay_x);
        }
        // A boat that never moved would pass the checks above, so it must also have gone more than
        // 80 north: from 60, past -20.
        EXPECT_LT(farthest_north, start.x - 80);
    }
}

TEST_F(Coasting, EveryPortOnceBoughtOffersItsBerthToABoatThatComesIn) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    for (const Ref<marina> port : DataManager::instance->port_list) {
        SCOPED_TRACE(port->title);
        // Stands in for buying the port; culling and dock sensors are then brought up to date by
        // hand.
        port->locked = false;
        port->update_culling();
        port->enable_dock_sensors();
        put_boat(chart_position(port->boat_points[0]->object()) + Vec2{10, 0});
        settle();
        EXPECT_EQ(game().current_boat_point, port->boat_points[0]);
        EXPECT_TRUE(player.shows("Tap to dock boat."));
    }
}

TEST_F(Coasting, AFreeBerthIsOfferedFromTheQuayToPastThePierEndAndNotFromTheNextSlot) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    const Ref<boat_point> berth = home().boat_points[0];
    const Vec2 slip = chart_position(berth->object());
    const float pitch = harbour_layout::berth_pitch;
    // Seaward along the slot, and across it: stopped short of the quay, alongside the pier, off its end, in the next.
    const struct {
        Vec2 offset;
        bool offered;
    } places[] = {{{harbour_layout::quay_x + 6, 0}, true},
                  {{-15, 0}, true},
                  {{harbour_layout::pier_end_x + 8, 0}, true},
                  {{-15, pitch / 2}, false},
                  {{-15, -pitch / 2}, false}};
    for (const auto& [offset, offered] : places) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        // Going out to open water first makes each place a fresh approach, so an offer left from
        // the last one cannot count.
        put_boat(open_water);
        settle();
        put_boat(slip + offset);
        current().rb->stop();
        settle();
        EXPECT_EQ(player.shows("Tap to dock boat."), offered);
        EXPECT_EQ(game().current_boat_point == berth, offered);
    }
    // An offer is not enough: from the spot nearest the quay, accepting it must really put the
    // boat in this berth.
    put_boat(slip + Vec2{harbour_layout::quay_x + 6, 0});
    settle();
    play("tap toggle_notification\nexpect screen dock");
    EXPECT_EQ(berth->boat, game().current_boat);
}

TEST_F(Coasting, TheCompassReadsTheBowAtOnceWhileTheCameraSwingsRoundAfterIt) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    const compass& dial = *ui_hud::instance->boat_controls->object().find_all<compass>().at(0);
    // Adding 2 before taking the remainder keeps a negative offset within 0 to 1: -0.25 becomes
    // 0.75.
    const auto strip_at = [&] { return std::fmod(dial.image->uv.min.x + 2, 1.0f); };
    const float before = strip_at();
    const float yaw = current().object().local_euler().y + 90;
    current().rb->stop();
    current().object().set_euler({0, yaw, 0});
    player.wait(0.2f);
    // The same wrap allows for the strip passing its end: from 0.9 to 0.15 is -0.75, which becomes
    // 0.25, a quarter turn.
    const float quarter_turn = std::fmod(strip_at() - before + 2, 1.0f);
    EXPECT_NEAR(quarter_turn, 0.25f, 0.01f);
    // The strip stands a quarter ahead of the yaw, so a yaw of 0 reads 0.25 and one of -90 reads
    // 0.
    EXPECT_NEAR(strip_at(), std::fmod((current().object().local_euler().y + 90) / 360 + 2, 1.0f), 0.01f);
}

TEST_F(Coasting, ALighthouseIsDiscoveredFromTheWaterAndBurnsOnlyAfterDark) {
    const pin& light = *CareerManager::instance->discovery_dictionary.at("gull_head_light");
    give_boat("skipjack", 1);
    put_to_sea(1);
    EXPECT_FALSE(light.discovered);
    // The light is found from 400 seaward of it, without the boat touching land.
    put_boat(chart_position(light.object()) + Vec2{400, 0});
    settle();
    EXPECT_TRUE(light.discovered);

    const lighthouse& lamp = *game().world->find_child("gull_head_light")->find_all<lighthouse>().at(0);
    // Night comes first, so the lamp has to light and then go out; one stuck in either state
    // fails.
    for (const weather_type weather : {weather_type::night, weather_type::day}) {
        game().weather_type = weather;
        DataManager::instance->reset_terrain_objects();
        player.wait(0.1f);
        EXPECT_EQ(lamp.anim->active(), weather == weather_type::night);
    }
}

}  // namespace
}  // namespace brinehold
