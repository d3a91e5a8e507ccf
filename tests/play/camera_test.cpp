/*
 * Tests how the boat, chart and drone are seen: the switching of views, zoom, orbit and pan, the
 * world shift, the sea, the weather, the graphics settings and the chart. CameraRig starts with a
 * skipjack at sea, steers by taps, drags and pinches, then reads the rig's targets and camera
 * positions. Where only the picture can tell, a frame is rendered, something is changed, and a
 * second frame is compared with it. Shots does this with a pot's float, hiding it between two
 * renders to find how much of it can be seen. Movements and blends take time, so readings often
 * follow a wait.
 */
#include <utility>

#include "engine/audio/audio.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/drone_flight.h"
#include "engine/physics/waves.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/core/audio_manager.h"
#include "game/core/object_manager.h"
#include "game/core/object_pooler.h"
#include "game/ui/main_menu.h"
#include "game/ui/settings.h"
#include "play/gear_test.h"

namespace brinehold {
namespace {

class CameraRig : public HarbourTest {
protected:
    static inline const std::string open_view = "640,430";

    void SetUp() override {
        HarbourTest::SetUp();
        player.dismiss();
        give_boat("skipjack", 1);
        put_to_sea(1);
    }

    static rig_camera& rig() { return *game().rig_camera; }
    static Vec3 eye() { return rig().root_cam->object().position(); }
    static float view_distance() { return glm::distance(eye(), current().object().position()); }

    void choose_mode(int mode) {
        while (rig().camera_index != mode) player.tap("toggle_camera_mode");
        player.wait(1);
    }

    /// Brings two fingers so many pixels closer together.
    void pinch(float pixels) {
        Input& hand = player.input();
        // The fingers start 400 pixels apart. pinch(100) ends with 300 between them, and a
        // negative value spreads them: pinch(-300) ends with 700. The step between touch and move
        // lets the game see where the fingers began.
        hand.finger_down(7, {400, 430});
        hand.finger_down(8, {800, 430});
        player.step();
        hand.finger_move(8, {800 - pixels, 430});
        player.step();
        hand.release_all();
        player.wait(3);
    }

    /// The mean difference of a channel, in steps of 255, between two pictures.
    static float difference(const Bitmap& a, const Bitmap& b) {
        long sum = 0;
        // Both pictures must be the same size, as one index runs through both. A fourth byte in
        // each pixel adds nothing to the sum while it is the same in both.
        for (std::size_t i = 0; i < a.bytes.size(); ++i) sum += std::abs(a.bytes[i] - b.bytes[i]);
        return float(sum) / float(a.width * a.height * 3);
    }
    Bitmap photograph() { return player.renderer().capture(player.scene()); }
};

TEST_F(CameraRig, TheButtonCyclesThroughFourViews) {
    // Starting from the last of the four puts the follow view on the next tap, in step with the
    // table.
    choose_mode(camera_mode::side);
    const std::pair<const char*, Object*> views[]{{"Follow Camera", &rig().vcam_follow->object()},
                                                  {"Freelook Camera", &rig().vcam_freelook->object()},
                                                  {"First Person Camera", current().vcam_first_person.get()},
                                                  {"Side Camera", current().vcam_third_person.get()}};
    for (const auto& [label, mount] : views) {
        player.tap("toggle_camera_mode");
        EXPECT_TRUE(player.shows(label)) << label;
        EXPECT_TRUE(rig().cam->live_camera()->object().is_within(*mount)) << label;
    }
}

TEST_F(CameraRig, TheViewDoesNotStayOnABoatThatThePlayerHasLeft) {
    for (int berth = 2; const int mode : {camera_mode::first_person, camera_mode::side}) {
        choose_mode(mode);
        give_boat("skipjack", berth);
        visit_berth(berth);
        // The old boat's own camera must no longer be live once another boat is visited.
        EXPECT_EQ(rig().cam->live_camera()->object().name, rig().vcam_freelook->object().name);
        put_to_sea(berth, open_water + Vec2{0, 50 * berth});
        ++berth;
    }
}

TEST_F(CameraRig, ABoatTakenFromTheChartIsSeenFromBehindUnlessTheHelmChoseAnotherView) {
    const auto live = [] { return rig().cam->live_camera()->object().name; };
    choose_mode(camera_mode::first_person);
    play("tap toggle_map\nwait 1\ndismiss\ntap toggle_boat\nuntil screen boat\nwait 1");
    EXPECT_EQ(rig().camera_index, camera_mode::first_person) << "chosen at the helm";

    // The berth's screens look round with the free-look camera.
    play("restart\ndismiss\ntap toggle_go_fishing\nwait 1\nexpect screen dock\ntap toggle_map\nwait 1\ndismiss");
    play("tap toggle_boat\nuntil screen boat\nwait 1");
    EXPECT_EQ(rig().camera_index, camera_mode::follow);
    EXPECT_EQ(live(), rig().vcam_follow->object().name);
}

TEST_F(CameraRig, APinchOrTheWheelZoomsAboveTheBoatsFloor) {
    const float close = view_distance();
    pinch(100);
    EXPECT_NEAR(rig().zoom_target, 0.1618f, 1e-4f);
    EXPECT_GT(view_distance(), close + 10);
    // The first pinch gave 0.001618 a pixel. At that rate spreading by 300 would take off 0.4854
    // and end below zero, so the target is held at 0.
    pinch(-300);
    EXPECT_EQ(rig().zoom_target, 0);

    choose_mode(camera_mode::freelook);
    rig().orbit_target(0.35f);
    player.wait(3);
    EXPECT_FLOAT_EQ(rig().zoom_modifier, 0.35f);
    // The modifier has to stop at 1 however far the wheel turns, and there the middle ring's
    // radius is the one from max_zoom_profile.
    play("wheel -20\n wait 3");
    EXPECT_FLOAT_EQ(rig().zoom_modifier, 1);
    EXPECT_NEAR(rig().vcam_freelook->rings[1].radius, rig().max_zoom_profile.middle_rig_radius, 1);
}

TEST_F(CameraRig, ADragOrbitsOnlyWhileTheOrbitIsEnabled) {
    choose_mode(camera_mode::freelook);
    const auto turn_from_a_drag = [&] {
        const float before = rig().vcam_freelook->horizontal.value;
        player.drag(open_view, {200, 0}, 0.5f);
        // The angle can wrap round, so a plain subtraction could be off by a full turn.
        return delta_angle(before, rig().vcam_freelook->horizontal.value);
    };
    EXPECT_NEAR(turn_from_a_drag(), 48, 3);
    rig().disable_orbit_cam();
    EXPECT_EQ(turn_from_a_drag(), 0);
}

TEST_F(CameraRig, APanStartsWithoutAJumpAndStopsShortOfTheVertical) {
    choose_mode(camera_mode::first_person);
    player.tap(open_view);
    // A tap without movement must leave the pan at zero, or the view would jump as a finger lands.
    EXPECT_EQ(rig().camera_rotation_target, Vec3{0});
    for (int i = 0; i < 3; ++i) player.drag(open_view, {-100, -200}, 0.3f), player.wait(0.5f);
    // The three drags add up to 300 pixels across and 600 along the other axis. Across, that gives
    // 300 * 0.1618 = 48.5 degrees. The same rate would tilt the view by 97, so the tilt is stopped
    // at 55.
    EXPECT_NEAR(current().vcam_first_person->local_euler().x, 55, 0.5f);
    EXPECT_NEAR(current().vcam_first_person->local_euler().y, 300 * 0.1618f, 3);
    choose_mode(camera_mode::side);
    EXPECT_EQ(rig().camera_rotation, Vec3{0});
}

TEST_F(CameraRig, TheWorldShiftsUnseenAndCostsNoFuel) {
    for (const int mode : {camera_mode::follow, camera_mode::freelook}) {
        choose_mode(mode);
        const Vec3 origin = game().point_of_origin->position();
        // Sets the boat 60 short of the warp distance and lets her drive across it. The origin is
        // subtracted because the first pass has already shifted the world by the time of the
        // second.
        put_boat({rig().warp_distance - origin.x - 60, 40 - origin.z});
        settle();
        set_lever(1);

        BoatReading before{};
        Vec3 view{0};
        float sea = 0;
        // Readings are renewed at each check until the origin moves, so they hold the last moment
        // before the shift.
        player.until(
            "the world shifts",
            [&] {
                if (game().point_of_origin->position() != origin) return true;
                before = read_boat();
                view = eye() - current().object().position();
                sea = game().ocean->waves().height(current().object().position());
                return false;
            },
            60);
        const Vec3 place = current().object().position();
        // The shift brings the boat back to zero on x and z; the eye, the waves and the position
        // from read_boat have to carry on without a visible step.
        EXPECT_LT(glm::length(Vec2{place.x, place.z}), 0.01f);
        EXPECT_LT(glm::distance(eye() - place, view), 0.3f);
        EXPECT_NEAR(game().ocean->waves().height(place), sea, 0.05f);
        EXPECT_LT(glm::distance(read_boat().position, before.position), 1);
        // No blend during the shift, or the camera would glide from the old place to the new. The
        // usual time is back shortly after.
        EXPECT_EQ(rig().cam->blend_time, 0);

        player.wait(0.3f);
        EXPECT_EQ(rig().cam->blend_time, rig_camera::usual_blend_time);
        // The jump mustn't be counted as distance travelled, which would burn fuel for it.
        EXPECT_NEAR(read_boat().fuel, before.fuel, 20);
        EXPECT_GT(read_boat().knots, before.knots * 0.8f);
    }
}

TEST_F(CameraRig, TheSeaBuildsSlowlyAndStaysFlatInShelter) {
    const Waves& sea = game().ocean->waves();
    rig().waves(waves_type::flat);
    player.wait(10);
    rig().waves(waves_type::perfect_storm);
    player.wait(1);
    // The scale climbs by 0.1618 in the first second instead of jumping to the storm's.
    EXPECT_NEAR(sea.scale, rig().flat.scale + 0.1618f, 0.01f);
    player.wait(9);
    EXPECT_EQ(sea.scale, rig().perfect_storm.scale);
    EXPECT_FALSE(rig().wave_lerping);

    rig().calm_zone = true;
    rig().waves(waves_type::rough);
    player.wait(10);
    EXPECT_EQ(sea.scale, rig().flat.scale);
}

TEST_F(CameraRig, EachWeatherLooksUnlikeTheOthers) {
    std::vector<Bitmap> pictures;
    const Color world_sun = rig().sun->color;
    // The order has to follow the numbers of weather_type, as the loop casts the same index to it.
    const weather_profile* profiles[] = {&rig().dawn,
                                         &rig().day,
                                         &rig().evening,
                                         &rig().night,
                                         &rig().cloudy_day,
                                         &rig().cloudy_night,
                                         &rig().cloudy_rain_day,
                                         &rig().cloudy_rain_night,
                                         &rig().cloudy_snow_day,
                                         &rig().cloudy_snow_night};
    for (int kind = 0; kind < 10; ++kind) {
        rig().weather(weather_type(kind));
        // Only the chart's sun takes the weather's colour.
        EXPECT_EQ(game().map->sun->color, profiles[kind]->sun_color) << kind;
        EXPECT_EQ(rig().sun->color, world_sun) << kind;
        EXPECT_EQ(AudioManager::instance->weather->is_playing(), kind == 6 || kind == 7) << kind;
        EXPECT_EQ(rig().snow->shown(), kind >= 8) << kind;
        const Bitmap picture = player.renderer().capture_view(player.scene(), *rig().root_cam, 160, 90);
        // Compared with all earlier pictures, so the ten make 45 pairs.
        for (const Bitmap& other : pictures) EXPECT_GT(difference(picture, other), 3) << kind;
        pictures.push_back(picture);
    }
    // A value beyond the ten kinds falls back to the day's ambient color.
    rig().weather(weather_type(12));
    EXPECT_EQ(lighting().ambient, rig().day.ambient_color);
}

TEST_F(CameraRig, EachGraphicsSettingChangesThePicture) {
    // Two islands, 2000 and 3200 away, give the draw distance something to change. The first
    // viewport figure, range / 5000, is 0.4 for one and 0.64 for the other, so they stand side by
    // side.
    for (const float range : {2000.0f, 3200.0f}) {
        const MeshPtr island = MeshBuilder().color(Color::green).sphere(Vec3{0}, 200).build();
        Object& land = add_model(*game().world, "island", island).object();
        land.layer = player.scene().layer("terrain");
        land.set_position(rig().root_cam->viewport_to_world({range / 5000, 0.8f, range}));
    }
    settings& options = *ui_hud::instance->main_menu->settings;
    const std::tuple<const char*, void (settings::*)(), int> toggles[]{{"anti-aliasing", &settings::toggle_aa, 3},
                                                                       {"occlusion", &settings::toggle_ao, 2},
                                                                       {"distance", &settings::toggle_draw_distance, 3},
                                                                       {"quality", &settings::toggle_quality, 5}};
    Bitmap last = photograph();
    // If two pictures of an unchanged scene differed, a difference after a press would prove
    // nothing.
    ASSERT_EQ(difference(last, photograph()), 0);
    for (const auto& [name, toggle, values] : toggles) {
        for (int press = 0; press < values; ++press) {
            (options.*toggle)();
            // exchange stores the new picture in last and returns the old one, so each press is
            // compared with the one just before it.
            const Bitmap before = std::exchange(last, photograph());
            EXPECT_GT(difference(before, last), 0.01f) << name << ", press " << press;
        }
    }
}

TEST_F(CameraRig, TheChartOpensOnTheBoatFollowsADragAndHasAnEdge) {
    play("key m\n wait 1\n dismiss\n expect screen map");
    map& chart = *game().map;
    const Vec3 boat = current().object().position();
    const auto boat_on_screen = [&] { return Vec2{chart.camera_map->world_to_screen(boat)}; };
    EXPECT_LT(glm::distance(boat_on_screen(), {640, 360}), 2);
    EXPECT_GT(chart.camera_map->world_to_screen(boat - axis::right * 100.0f).y, 365) << "north is up";

    play("drag 400,250 200 -100 0.5\n wait 1");
    // The chart moves with the drag: 640 + 200 = 840 and 360 - 100 = 260.
    EXPECT_LT(glm::distance(boat_on_screen(), {840, 260}), 70);

    chart.snap({0, 0, map::pan_limit - 10});
    play("drag 800,250 -300 0 0.5\n wait 1");
    EXPECT_NEAR(chart.cursor->position().z, map::pan_limit, 0.1f);
}

TEST_F(CameraRig, TheDroneRisesFifteenMetresStraightAboveTheBoat) {
    wallet().drone_unlocked = true;
    Object& drone = game().drone_controller->object();
    float north = 0;
    // The largest hull and the smallest, each on a heading of her own.
    for (const auto& [model, heading] : {std::pair{"long_haul", 35.0f}, {"puddle_jumper", -120.0f}}) {
        SCOPED_TRACE(model);
        give_boat(model, 2);
        // The second boat goes 500 further than the first, clear of the spot used before.
        put_to_sea(2, open_water + Vec2{north += 500, 0});
        current().object().set_euler({0, heading, 0});
        player.step();
        const Vec3 hull = current().object().position();
        play("tap toggle_drone\n expect screen drone");
        EXPECT_NEAR(drone.position().x, hull.x, 0.2f);
        EXPECT_NEAR(drone.position().z, hull.z, 0.2f);
        EXPECT_NEAR(drone.position().y, hull.y + 15, 0.3f);
        play("tap back\n wait 1");
    }
}

/// What the player is shown through the world's camera.
class Shots : public GearTest {
protected:
    static constexpr int width = 320, height = 180;

    Bitmap view() {
        return player.renderer().capture_view(player.scene(), *game().rig_camera->root_cam, width, height);
    }

    /// The mean difference of a channel, in steps of 255, between two pictures, in a band of columns.
    static float difference(const Bitmap& a, const Bitmap& b, float from = 0, float to = 1) {
        // from and to are shares of the width: 0.5 to 1 in a picture 320 wide takes columns 160 to
        // 319.
        long sum = 0, counted = 0;
        for (int row = 0; row < a.height; ++row)
            for (int column = int(from * float(a.width)); column < int(to * float(a.width)); ++column)
                for (int channel = 0; channel < 3; ++channel, ++counted) {
                    const std::size_t at =
                        (std::size_t(row) * std::size_t(a.width) + std::size_t(column)) * 4 + std::size_t(channel);
                    sum += std::abs(a.bytes[at] - b.bytes[at]);
                }
        // An empty band counts nothing, and the 1 keeps the division from being by zero.
        return float(sum) / float(std::max(counted, 1L));
    }

    /// How much the floats in the water change the picture.
    float floats_in_view() {
        const Bitmap with = view();
        std::vector<Object*> floats;
        // Only floats shown now are noted, so the hiding and showing below leaves the pool's idle
        // copies hidden.
        for (const Ref<Object>& copy : ObjectManager::instance->floater_trap->pool)
            if (copy->shown()) floats.push_back(copy.get());
        for (Object* afloat : floats) afloat->hide();
        // No step is run between the two views, so the floats are all that differs.
        const Bitmap without = view();
        for (Object* afloat : floats) afloat->show();
        return difference(with, without);
    }
};

TEST_F(Shots, APotsFloatBesideTheBoatStaysOutOfTheRodsAndTheTackleboxsViews) {
    give_boat("skipjack", 1, {"crab_pot"});
    put_to_sea(1);
    deploy_gear();
    settle();
    play("tap toggle_camera_mode\n wait 2");
    // Without this, a float that was never in sight would make the zeros below pass.
    ASSERT_GT(floats_in_view(), 0.05f) << "from the helm the float is seen";

    play("tap open\n expect screen fishing_cast\n wait 2");
    EXPECT_EQ(floats_in_view(), 0) << "the rod's view";
    play("tap toggle_tacklebox\n wait 2\n expect screen tacklebox");
    EXPECT_EQ(floats_in_view(), 0) << "the tacklebox";
}

}  // namespace
}  // namespace brinehold
