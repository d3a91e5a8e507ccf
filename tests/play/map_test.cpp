/*
 * Drives the sea chart through the player's own taps and drags, then reads the live pins, pop-ups
 * and screen areas to see what came of them. A test puts boats or gear in place, opens the map,
 * pans it with look_at or show_at and waits for the markers to follow before it measures. Pins
 * outlast their pop-ups, which come and go with the view, so many checks fetch the pop-up again
 * after a pan. Layout tests compare areas in pixels, while travel and waypoint tests compare chart
 * places in metres and fuel.
 */
#include <gmock/gmock.h>

#include <set>

#include "apps/driver/screen_reader.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "game/boat/boat_controls.h"
#include "game/boat/rig_camera.h"
#include "game/boat/waypoint.h"
#include "game/core/data_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "play/gear_test.h"
#include "stage/screens/kit/theme.h"
#include "stage/screens/zones/chart_labels.h"
#include "stage/world/coast.h"

namespace brinehold {
namespace {

// Chart places are in metres, with x growing to the south and y to the east, so a place further
// north has the smaller x. Screen places are in pixels, with y growing upwards from the bottom
// edge, which is why the top bar is found by subtracting from the screen's height.
class Chart : public GearTest {
protected:
    void sail_and_open_map(std::initializer_list<std::string> equipment = {}) {
        give_boat("bluewater", 1, equipment);
        put_to_sea(1);
        open_map();
    }

    // The pan comes first because the tap lands in the middle of the screen, and that is where
    // look_at has brought the place.
    void place_waypoint(Vec2 place, const std::string& button = "toggle_gps") {
        look_at(place);
        player.tap(button);
        tap_middle();
    }

    /// Pans the chart so that `place` shows at `pixel`.
    void show_at(Vec2 place, Vec2 pixel) {
        // Asks the camera anew at each call, so the same expression gives the place's pixel after
        // each pan.
        const auto seen = [&] { return Vec2{game().map->camera_map->world_to_screen(in_world(place))}; };
        look_at(place);
        const Vec2 middle = seen();
        look_at(place + Vec2{100, 0});
        // Two trial pans of 100 m, one along each axis, measure how many pixels the place moves
        // for a metre of panning. They become the columns of the matrix inverted below, so turn
        // and zoom need no separate handling.
        const Vec2 along_x = (seen() - middle) / 100.0f;
        look_at(place + Vec2{0, 100});
        const Vec2 along_z = (seen() - middle) / 100.0f;
        // The chart is seen in perspective: a few steps bring the place to the pixel.
        Vec2 looking = place;
        for (int step = 0; step < 4; ++step) {
            // Turns the error left in pixels into metres of panning. If a metre along x moves the
            // place 0.2 px to the left, an error of 40 px to the right is made good by panning
            // -200 m along x.
            looking += glm::inverse(glm::mat2{along_x, along_z}) * (pixel - seen());
            look_at(looking);
        }
    }

    /// Each boat's marker that a finger can reach, with the boat that it answers for.
    std::vector<std::pair<boat*, SeenControl>> boat_markers_in_reach() {
        std::vector<std::pair<boat*, SeenControl>> found;
        // Starts from the controls the player can see and climbs to the pop-up that owns them. The
        // boat's pointer is kept because boats of one model cannot be told apart by the name of
        // their control.
        for (const SeenControl& seen : player.controls())
            if (const auto* pop_up = seen.control->object().find_in_parents<pop_up_pin>();
                pop_up && pop_up->pin && pop_up->pin->boat && seen.name.starts_with("toggle_boat"))
                found.emplace_back(pop_up->pin->boat.get(), seen);
        return found;
    }

    // Lines are kept in a pool, so the question is whether one is shown, not whether one exists.
    static bool any_line_is_drawn() {
        return std::ranges::any_of(ObjectManager::instance->line->pool,
                                   [](const Ref<Object>& line) { return line->shown(); });
    }
};

TEST_F(Chart, ASpeciesTileShowsItsZonesUntilAllAreHidden) {
    open_map();
    const zone& mussels = ground("blue_mussel");
    play("tap species\ntap chart:shellfish\ntap \"Blue Mussel\"");
    EXPECT_TRUE(mussels.mesh_renderer->live());
    // The crab's zone is looked at as well, so that a tile which switched on the zones of other
    // species would fail here.
    EXPECT_FALSE(ground("blue_crab").mesh_renderer->live());
    player.tap("toggle_hide_all");
    EXPECT_FALSE(mussels.mesh_renderer->live());
    play("expect text \"HIDE ALL TRAPS\"\ntap \"Blue Mussel\"");
    EXPECT_TRUE(mussels.mesh_renderer->live());
}

TEST_F(Chart, TheSeaFollowsAFingerOrAMouseHoweverTheChartIsTurnedAndZoomed) {
    open_map();
    // Follows one fixed place in the sea, so its shift in pixels is the distance that the chart
    // has been dragged.
    const auto on_screen = [] { return Vec2{game().map->camera_map->world_to_screen(in_world({3000, 0}))}; };
    for (const PlatformKind platform : {PlatformKind::desktop, PlatformKind::android}) {
        GameManager::platform = platform;
        // The chart is not reset between rounds: a turn stays in force while the next button
        // zooms, and the second platform starts from where the first left off. The drag is thus
        // tried in eight different states.
        for (const std::string button :
             {"compass_rotate_right", "toggle_minus", "compass_rotate_left", "toggle_plus"}) {
            play("tap " + button + "\nwait 3");
            look_at({3000, 0});
            const Vec2 before = on_screen();
            play("drag 700,300 150 0 0.5\nwait 2");
            const Vec2 moved = on_screen() - before;
            // The finger goes 150 px to the right and not up or down. The place must follow by
            // more than 50 px to the right and stray less than 15 px in height, which a chart that
            // ignored its own turn when dragged would not manage.
            EXPECT_GT(moved.x, 50) << button;
            EXPECT_NEAR(moved.y, 0, 15) << button;
        }
    }
}

TEST_F(Chart, EachKindOfHarbourHasItsOwnCard) {
    const std::string port_words = " Only for repairs and offloading.", marina_words = " Able to build new boats.";
    // The ending is what the card adds to the harbour's own description, and is empty where
    // nothing is added. The row with the other button stands last, because it leads to the dock
    // that is expected after the loop, while the rows before it need the map to stay open for the
    // next harbour.
    const struct {
        std::string id, header, button, ending;
    } cases[] = {{"wrackline", "UNLOCK MARINA", "toggle_port_unlock", marina_words},
                 {"ironhook", "UNLOCK PORT", "toggle_port_unlock", port_words},
                 {"derrick_petrel", "UNLOCK OIL DERRICK", "toggle_port_unlock", ""},
                 {"northern_star", "FREEZER TRAWLER", "toggle_port_go_here", ""}};
    play("set gold 200");
    open_map();
    // Held by reference, so that each round reads the text of the card that is up at the time.
    const Text& description = *ui_hud::instance->info_stripe->port_description;
    for (const auto& [id, header, button, ending] : cases) {
        marina& place = *DataManager::instance->marina_dictionary.at(id);
        look_at(chart_position(place.object()));
        tap_pop_up(place.marker->get<pin>());
        EXPECT_TRUE(player.shows(header)) << id;
        EXPECT_EQ(description.text, place.description + ending) << id;
        play("tap " + button + "\nwait 1\ndismiss");
        EXPECT_FALSE(place.locked) << id;
    }
    play("expect screen dock");
    EXPECT_FALSE(player.can_reach("open_selection")) << "no boat is built at sea";
}

TEST_F(Chart, NamesKeepOffEachOtherAndOffTheButtonsAndMarkersOffEachOtherAtEveryZoom) {
    // Marks every sight as discovered, so that the chart is as crowded as it can be with names and
    // markers.
    for (Object* marked : game().pins->children())
        if (pin* sight = marked->find<pin>()) sight->discovered = true;
    // A boat lying off the harbour that she came from, whose marker stands over it.
    give_boat("skipjack", 1);
    visit_berth(1);
    player.tap("deploy");
    put_boat(read_boat().position + Vec2{400, 0});
    settle();
    open_map();
    const Object& markers = ui_hud::instance->overlay->pop_up->object();
    // Markers are controls too. Climbing the parents to the overlay that holds the pop-ups tells
    // them from the chart's fixed buttons, which names must keep off; markers have rules of their
    // own further down.
    const auto is_marker = [&](const Object& part) {
        for (const Object* above = &part; above; above = above->parent())
            if (above == &markers) return true;
        return false;
    };
    const auto overlapping = [](const Area& a, const Area& b) { return !a.overlap(b).empty(); };

    // Looks at three zooms, 0, 5 and 10 steps out, from four places each. The taps at the end of
    // the round bring the next zoom.
    for (int zoom_out = 0; zoom_out <= 10; zoom_out += 5) {
        for (const Vec2 place : {Vec2{2000, -22000}, Vec2{2000, 0}, Vec2{2000, 18000}, Vec2{6000, 26000}}) {
            look_at(place);
            chart().update_pins();
            player.wait(0.2f);
            SCOPED_TRACE(std::to_string(zoom_out) + " steps out, at " + std::to_string(int(place.y)));

            // Gathers what is visible before anything is compared. The text beside each area
            // serves the failure messages, and for discs it also says whose they are.
            std::vector<std::pair<std::string, Area>> names, discs, boats;
            for (const Ref<pop_up_pin>& each : chart().pop_ups) {
                const pop_up_pin& pop_up = *each;
                if (!pop_up.object().active()) continue;
                if (pop_up.content_text->active())
                    names.emplace_back(pop_up.content_text_value->text, pop_up.content_text->get<Rect>().screen_area());
                // A tag that has faded to half or less does not count as a name in sight, so it
                // may lie across something else.
                if (pop_up.content_location_tag->object().active() && pop_up.content_location_tag->opacity > 0.5f)
                    names.emplace_back(pop_up.content_location_name->text, pop_up.content_location_tag->screen_area());
                for (const Ref<Object>& disc : {pop_up.content_location, pop_up.content_chest})
                    if (disc->active())
                        discs.emplace_back(pop_up.content_location_name->text, disc->get<Rect>().screen_area());
                if (pop_up.content_boat_disc->object().active())
                    boats.emplace_back("the boat", pop_up.content_boat_disc->screen_area());
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Stopping at j < i compares each pair once and keeps a name from being compared
                // with itself.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(overlapping(names[i].second, names[j].second))
                        << names[i].first << " on " << names[j].first;
                // The chart is itself a control that lies under the names, so it is left out
                // together with the markers.
                for (const SeenControl& button : player.controls())
                    if (button.name != "chart" && !is_marker(button.control->object()))
                        EXPECT_FALSE(overlapping(names[i].second, button.area))
                            << names[i].first << " on " << button.name;
                for (const auto& [owner, disc] : boats)
                    EXPECT_FALSE(overlapping(names[i].second, disc))
                        << names[i].first << " on " << owner << "'s marker";
                // A name may touch its own harbour's disc. Owners are told apart by their text, so
                // a name is held only against the discs of others.
                for (const auto& [owner, disc] : discs)
                    if (owner != names[i].first)
                        EXPECT_FALSE(overlapping(names[i].second, disc))
                            << names[i].first << " on " << owner << "'s marker";
            }
            // Discs are round, so their centres are compared and not their boxes: discs 40 and 60
            // px wide must stand at least 50 px apart. Two boxes may overlap at a corner while the
            // circles inside them do not touch.
            for (std::size_t i = 0; i < discs.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_GE(glm::distance(discs[i].second.centre(), discs[j].second.centre()),
                              (discs[i].second.size().x + discs[j].second.size().x) / 2)
                        << discs[i].first << " on " << discs[j].first;
            // Far out the names keep their least readable size, so about half of those in sight find room.
            if (zoom_out == 10) EXPECT_GE(names.size(), 5u) << "far out, half of the names still have room";
            if (place == Vec2{2000, 0}) EXPECT_EQ(boats.size(), 1u) << "the boat is in sight";
        }
        for (int step = 0; step < 5; ++step) player.tap("toggle_minus");
        // Gives the zoom time to come to rest before the next round measures.
        player.wait(3);
    }
}

TEST_F(Chart, AHarboursNameKeepsOffThePinsOwnButtonsWhileARouteIsLaid) {
    sail_and_open_map();
    player.tap("toggle_quick_travel");
    const pin& home = DataManager::instance->marina_dictionary.at("gullhaven")->marker->get<pin>();
    // The chart slides under the pin until the harbour has passed below the pivot and its hint.
    int beside_the_pivot = 0;
    // Looking further north lets the harbour sink down the screen, 50 m at a time, while the
    // pivot's buttons stay in the middle. In 43 steps its name passes the buttons closely enough
    // for an overlap to show.
    for (float north = 0; north <= 2100; north += 50) {
        look_at(chart_position(home.object()) - Vec2{north, 0});
        // Fetched anew at each step, since the pin gives up its pop-up when it leaves the view.
        // Steps with no name in sight are passed over.
        const Ref<Rect> name = home.pop_up ? home.pop_up->content_location_tag : nullptr;
        if (!name || !name->object().active()) continue;
        SCOPED_TRACE(north);
        for (const SeenControl& button : player.controls())
            if (button.name == "toggle_place_pin" || button.name == "toggle_travel_here") {
                // Counts the steps at which name and pivot were up together. Without this count
                // the test would also pass if the name had been hidden the whole way.
                beside_the_pivot += button.name == "toggle_place_pin";
                EXPECT_TRUE(name->screen_area().overlap(button.area).empty()) << button.name;
            }
    }
    EXPECT_GT(beside_the_pivot, 0) << "the harbour's name was never shown with the pivot";
}

TEST_F(Chart, NoMarkerLiesUnderTheChartsOwnControlsAtAnySize) {
    for (Object* marked : game().pins->children())
        if (pin* sight = marked->find<pin>()) sight->discovered = true;
    // This boat lays a pot and stays 300 m to the east of open water, so that the chart has a
    // float and a second boat's marker to place as well as the harbours.
    give_boat("skipjack", 2, {"crab_pot"});
    put_to_sea(2, open_water + Vec2{0, 300});
    deploy_gear();
    sail_and_open_map();
    // One call looks at seven places in each of three window sizes, 21 views in all. It is called
    // again after zooming out and again with a route begun, since both change what stands on the
    // chart.
    const auto check = [&](const std::string& when) {
        for (const Vec2 size : {Vec2{960, 540}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
            player.input().resize(size);
            for (const Vec2 place : {Vec2{2000, -22000}, Vec2{1200, -800}, Vec2{2000, 0}, Vec2{400, 1800},
                                     Vec2{2000, 18000}, Vec2{6000, 26000}, open_water}) {
                look_at(place);
                EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty())
                    << when << " at " << size.x << " by " << size.y << ", " << place.x << " " << place.y;
            }
        }
        // Goes back to the usual size, so that the taps between two checks are made on the same
        // layout as in the other tests.
        player.input().resize({1280, 720});
        player.wait(0.2f);
    };
    check("looking round");
    for (int step = 0; step < 6; ++step) player.tap("toggle_minus");
    check("zoomed out");
    play("tap toggle_quick_travel\nwait 1");
    look_at(open_water + Vec2{600, 600});
    player.tap("toggle_place_pin");
    check("laying a route");
}

TEST_F(Chart, AHarbourThatComesIntoSightUnderTheTopBarIsFadedFromItsFirstFrame) {
    sail_and_open_map();
    const Vec2 screen = player.input().screen_size();
    // The theme gives the bar's height in canvas units, and the scale turns it into pixels: 60
    // units at a scale of 1.5 are 90 px.
    const float top_bar = theme::top_bar_height * player.scene().system<Canvas>().scale();
    const pin& home = DataManager::instance->marina_dictionary.at("gullhaven")->marker->get<pin>();
    const Vec2 harbour = chart_position(home.object());
    // Where the chart must look for the harbour to lie under the top bar, and its marker fully drawn before that.
    show_at(harbour, {screen.x / 2, screen.y - top_bar / 2});
    // Keeps the camera's target, so that the chart can later jump there in one go. Another call of
    // show_at would pan in several steps and bring the harbour into sight too early.
    const Vec3 under_the_bar = game().map->target_position;
    look_at(harbour);
    ASSERT_TRUE(home.pop_up);
    ASSERT_GT(home.pop_up->rt->opacity, 0.9f);
    look_at(harbour + Vec2{30000, 30000});
    ASSERT_FALSE(home.pop_up) << "the harbour is out of sight";

    // One flick of the chart brings it into sight: the pin is given its pop-up after the cameras have moved.
    game().map->snap(under_the_bar);
    // Goes on by single frames, because look_at waits for half a second and a marker that showed
    // for a moment before it faded would go unnoticed.
    for (int frame = 0; frame < 3; ++frame) {
        player.step();
        EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty()) << "frame " << frame;
    }
    ASSERT_TRUE(home.pop_up) << "the harbour came into sight";
}

TEST_F(Chart, AMarkerFadedUnderTheTopBarStaysFadedWhileAWindowCoversTheChart) {
    sail_and_open_map();
    const Vec2 screen = player.input().screen_size();
    const float top_bar = theme::top_bar_height * player.scene().system<Canvas>().scale();
    const pin& home = DataManager::instance->marina_dictionary.at("gullhaven")->marker->get<pin>();
    const Vec2 harbour = chart_position(home.object());
    look_at(harbour);
    tap_pop_up(home);
    // The harbour's card is up while the chart slides the harbour under the top bar, where it fades.
    show_at(harbour, {screen.x / 2, screen.y - top_bar / 2});
    ASSERT_TRUE(home.pop_up);
    // These checks make sure of the starting point: the disc reaches up into the top bar and the
    // marker has faded for that reason. Otherwise the checks with the window open would prove
    // nothing.
    ASSERT_GT(home.pop_up->content_location->get<Rect>().screen_area().max.y, screen.y - top_bar);
    ASSERT_LT(home.pop_up->rt->opacity, 0.05f);
    play("tap toggle_port_info\nwait 1\nexpect text \"Marina\"");
    EXPECT_LT(home.pop_up->rt->opacity, 0.05f) << "the window does not bring it back under the top bar";
    // A faded marker must refuse taps as well, or it would catch those meant for the bar above it.
    EXPECT_FALSE(home.pop_up->rt->takes_input);
    EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty());
    // Once the window has closed the markers are placed again, so the same rule is checked a
    // second time.
    play("key escape\nwait 0.5");
    EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty());
}

TEST_F(Chart, ABoatAtHerBerthLeavesTheHarboursMarkerAndNameInSight) {
    give_boat("skipjack", 0);
    give_boat("bluewater", 1);
    const pin& harbour = home().marker->get<pin>();
    // The boat comes in from the sea to her berth; then a second goes out from hers, past the first.
    for (const int berth : {0, 1}) {
        visit_berth(berth);
        player.tap("deploy");
        settle();
        const Vec2 place = chart_position(current().object());
        open_map();
        look_at(chart_position(harbour.object()));
        // The same distances in opposite order. Where a marker stands may depend on where it stood
        // a moment ago, so coming in and going out are both tried.
        const std::vector<float> in{400, 120, 40, 0}, out{0, 40, 120, 400};
        for (const float metres : berth == 0 ? in : out) {
            put_boat(place - Vec2{0, metres});
            // The 1280 by 720 size comes last, so the taps that follow the loop are made at that
            // size.
            for (const Vec2 size : {Vec2{960, 540}, Vec2{1280, 720}}) {
                player.input().resize(size);
                player.wait(0.2f);
                SCOPED_TRACE(testing::Message()
                             << "berth " << berth << ", " << metres << " m out at " << size.x << " by " << size.y);
                ASSERT_TRUE(harbour.pop_up);
                EXPECT_THAT(overlapping_markers(player.scene()), testing::IsEmpty());
                EXPECT_TRUE(harbour.pop_up->content_location_tag->object().active()) << "the harbour's name shows";
                // At berth 0 one boat is out and one marker is expected, although two boats are
                // owned. At berth 1 both have been deployed, and both must be in reach.
                EXPECT_EQ(boat_markers_in_reach().size(), std::size_t(berth + 1));
            }
        }
    }
}

TEST_F(Chart, AHarboursNameKeepsOffTheFloatsAndWaypointsBesideIt) {
    sail_and_open_map();
    const pin& home = DataManager::instance->marina_dictionary.at("gullhaven")->marker->get<pin>();
    look_at(chart_position(home.object()));
    ASSERT_TRUE(home.pop_up);
    // A reference to the live tag, so the area read after the waypoint is dropped shows where the
    // name has gone.
    const Rect& name = *home.pop_up->content_location_tag;
    ASSERT_TRUE(name.object().active());
    // A waypoint dropped on the harbour's name, where the name would stand.
    const Vec2 on_the_name = name.screen_area().centre();
    player.tap("toggle_gps");
    player.tap(std::to_string(int(on_the_name.x)) + "," + std::to_string(int(on_the_name.y)));
    player.wait(0.5f);
    ASSERT_NE(chart().waypoints[0], nullptr);
    const pop_up_pin* mark = chart().waypoints[0]->pin->pop_up.get();
    ASSERT_TRUE(mark && mark->content_waypoint->active());
    const Area waypoint = mark->content_waypoint->get<Rect>().screen_area();
    // The name may either move aside or give way altogether. Its area is compared only if it is
    // still shown.
    if (name.object().active())
        EXPECT_TRUE(name.screen_area().overlap(waypoint).empty()) << "the name stands clear of the waypoint";
    // The audit may report other things about the scene. Here the test fails only on controls said
    // to lie under a waypoint.
    for (const std::string& fault : audit(player.scene()))
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr("lies under toggle_waypoint")));
}

TEST_F(Chart, TheFuelTagAndTheNamesKeepOffTheBoatsMarkerWhileARouteIsLaid) {
    for (Object* marked : game().pins->children())
        if (pin* sight = marked->find<pin>()) sight->discovered = true;
    sail_and_open_map();
    play("tap toggle_quick_travel\nwait 1");
    const pop_up_pin& end = *chart().drag_pin->pop_up;
    // Finds the marker by the boat it stands for, since its place in the list says nothing about
    // which boat is current.
    const auto own = std::ranges::find_if(chart().boat_markers,
                                          [](const Ref<pin>& marker) { return marker->boat.get() == &current(); });
    ASSERT_NE(own, chart().boat_markers.end());
    const Area boat = (*own)->pop_up->content_boat_disc->screen_area();
    // Measured once and used for the names as well, which holds because the chart is not panned
    // between the checks.
    const Area tag = end.content_pin_fuel->get<Rect>().screen_area();
    ASSERT_TRUE(end.content_pin_fuel->active());
    EXPECT_TRUE(tag.overlap(boat).empty()) << "the route starts at the boat";

    for (const Ref<pop_up_pin>& each : chart().pop_ups)
        if (each->content_text->active() && each->object().active())
            EXPECT_TRUE(each->content_text->get<Rect>().screen_area().overlap(tag).empty())
                << each->content_text_value->text;
}

TEST_F(Chart, TheFuelTagKeepsOffTheRoutesStartWhenItsEndIsBroughtBackBesideIt) {
    sail_and_open_map();
    play("tap toggle_quick_travel\nwait 1");
    const pop_up_pin& end = *chart().drag_pin->pop_up;
    // The route starts under the boat's marker; its end is dragged about just beside the start.
    for (const Vec2 step : {Vec2{0, 0}, Vec2{40, 0}, Vec2{-40, 0}, Vec2{0, 40}, Vec2{0, -40}, Vec2{80, 0}, Vec2{-80, 0},
                            Vec2{0, 80}, Vec2{0, -80}}) {
        // The route's end stays in the middle of the screen, so panning the chart moves it in
        // relation to the boat. The steps put it right on the start, and then 40 and 80 m away on
        // each of the four sides.
        look_at(read_boat().position + step);
        SCOPED_TRACE(std::to_string(int(step.x)) + " " + std::to_string(int(step.y)));
        ASSERT_TRUE(end.content_pin_fuel->active());
        const Area tag = end.content_pin_fuel->get<Rect>().screen_area();
        for (const Ref<pop_up_pin>& each : chart().pop_ups) {
            // The tag belongs to the end's own pop-up and may stand close to its own pin, so that
            // pop-up is passed over.
            if (each.get() == &end || !each->object().active()) continue;
            for (const Ref<Object> part : {each->content_pin, Ref<Object>(each->content_boat_disc->object())})
                if (part->active()) EXPECT_TRUE(tag.overlap(part->get<Rect>().screen_area()).empty());
        }
    }
    // Out on its own again, it stands where it stood at first.
    look_at(read_boat().position + Vec2{1500, 1500});
    // Compares the position in the layout and not on the screen. If the shifts made beside the
    // boat added up, the tag would not come back to exactly its usual rise.
    EXPECT_EQ(end.content_pin_fuel->get<Rect>().position, (Vec2{0, ChartLabels::fuel_tag_rise}));
}

TEST_F(Chart, TheFuelTagGoesBelowItsPinWhereAHarbourLiesJustAbove) {
    sail_and_open_map();
    play("tap toggle_quick_travel\nwait 1");
    // The pins come and go from view with their pop-ups, so each is read afresh.
    const auto end = [&]() -> const pop_up_pin& { return *chart().drag_pin->pop_up; };
    const marina& cannery = *DataManager::instance->marina_dictionary.at("cannery_wharf");
    const auto disc = [&] { return cannery.marker->get<pin>().pop_up->content_location->get<Rect>().screen_area(); };
    const Vec2 place = chart_position(cannery.object());
    look_at(place);
    const Vec2 middle = disc().centre();
    look_at(place + Vec2{100, 0});
    // Looking 100 m further south lifts the harbour on the screen, and this is the lift in pixels
    // for each metre. If the 100 m give 25 px, a metre gives 0.25 px, and a lift of 4 px needs a
    // pan of 16 m.
    const float per_metre = (disc().centre().y - middle.y) / 100;

    int below = 0;
    // Twice the distance from the harbour's disc to the top of the tag. The sweep thus carries the
    // disc from the pin up through the tag's usual place and out above it.
    const float reach = 2 * std::abs(end().content_pin_fuel->get<Rect>().screen_area().max.y - middle.y);
    for (float lift = 0; lift < reach; lift += 4) {
        look_at(place + Vec2{lift / per_metre, 0});
        ASSERT_TRUE(end().content_pin_fuel->active());
        const Area tag = end().content_pin_fuel->get<Rect>().screen_area();
        // Adds one whenever the top of the tag lies lower than the top of the pin, which is how
        // the test knows that the tag has changed sides.
        below += tag.max.y < end().content_pin->get<Rect>().screen_area().max.y;
        EXPECT_TRUE(tag.overlap(disc()).empty()) << lift << " px";
    }
    EXPECT_GT(below, 0) << "the tag never had to go below";
}

TEST_F(Chart, BoatsLeftTogetherAtSeaEachAnswerForThemselves) {
    for (const int berth : {1, 2, 3}) {
        give_boat("skipjack", berth);
        put_to_sea(berth);
    }
    open_map();
    // Read afresh at each use, because choosing a boat leaves the chart and opening it again lays
    // out the markers anew.
    const auto markers = [&] { return boat_markers_in_reach(); };
    ASSERT_EQ(markers().size(), 3u) << "each boat has a marker in reach";
    // All three boats lie at the same place, so their markers have to be spread out. Centres at
    // least one width apart mean that discs of equal size do not cover each other.
    for (const auto& [one, seen] : markers())
        for (const auto& [other, elsewhere] : markers())
            if (one != other)
                EXPECT_GE(glm::distance(seen.area.centre(), elsewhere.area.centre()), seen.area.size().x)
                    << seen.name << " on " << elsewhere.name;

    std::set<boat*> taken;
    // Each turn goes aboard one boat that has not been taken yet and then opens the chart again.
    // The set holds boats and not markers, as the markers may change places from turn to turn.
    for (int turn = 0; turn < 3; ++turn) {
        for (const auto& [which, seen] : markers()) {
            if (taken.contains(which)) continue;
            const Vec2 middle = seen.area.centre();
            player.tap(std::to_string(int(middle.x)) + "," + std::to_string(int(middle.y)));
            play("until screen boat\nwait 1");
            EXPECT_EQ(&current(), which);
            taken.insert(which);
            // The list was read before the tap and no longer describes the screen, so the loop
            // ends here.
            break;
        }
        open_map();
    }
    EXPECT_EQ(taken.size(), 3u);
}

TEST_F(Chart, ABunchOfBoatsBelowTheFiltersGrowsSidewaysWhereEveryBoatCanBeReached) {
    constexpr int fleet = 6;
    for (int berth = 1; berth <= fleet; ++berth) {
        give_boat("skipjack", berth);
        put_to_sea(berth);
    }
    open_map();
    // The first disc stands just clear of the filters, where the honeycomb's upper rows would lie under them.
    const std::vector<SeenControl> controls = player.controls();
    const auto species = std::ranges::find(controls, "species", &SeenControl::name);
    ASSERT_NE(species, controls.end());
    const pop_up_pin& first = *boat_markers_in_reach().front().second.control->object().find_in_parents<pop_up_pin>();
    // The height from the boat's own point on the chart to the top of her disc. show_at places the
    // point, so this height is needed to say where the disc will stand.
    const float stalk = first.content_boat_disc->screen_area().max.y - first.rt->screen_position().y;
    const Area filters = species->area;
    // The top of the disc should come to rest 20 px below the filter's lower edge. The assertion
    // that follows allows another 20 px, so a pan that ended too low to crowd the bunch would be
    // noticed.
    show_at(open_water, {filters.max.x + 80, filters.min.y - stalk - 20});
    ASSERT_GT(first.content_boat_disc->screen_area().max.y, filters.min.y - 40) << "the bunch stands below the filters";

    // Read again after the pan, since the areas found before it belong to the old view.
    const auto markers = boat_markers_in_reach();
    EXPECT_EQ(markers.size(), std::size_t(fleet)) << "each boat has a marker in reach";
    for (const auto& [one, seen] : markers)
        for (const auto& [other, elsewhere] : markers)
            if (one != other)
                EXPECT_GE(glm::distance(seen.area.centre(), elsewhere.area.centre()), seen.area.size().x)
                    << seen.name << " on " << elsewhere.name;
    EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty());
}

TEST_F(Chart, ABunchOfBoatsOffTheirHarbourLeavesItAndTheirFloatsInSightAtEveryZoom) {
    constexpr int fleet = 5;
    const Vec2 harbour = chart_position(home().object()), off_the_harbour = harbour + Vec2{400, 0};
    for (int berth = 1; berth <= fleet; ++berth) {
        give_boat("skipjack", berth, {"crab_pot"});
        // Every boat is put at the same place, 400 m south of the harbour, so that the bunch has
        // both the harbour and a float close by.
        put_to_sea(berth, off_the_harbour);
    }
    deploy_gear();
    put_boat(off_the_harbour);
    settle();
    open_map();

    // Goes through eleven zooms, one step at a time. The further out the chart is, the closer the
    // harbour, the float and the bunch come together on the screen.
    for (int zoom_out = 0; zoom_out <= 10; ++zoom_out) {
        look_at(off_the_harbour);
        const auto own = std::ranges::find_if(chart().boat_markers,
                                              [](const Ref<pin>& marker) { return marker->boat.get() == &current(); });
        ASSERT_NE(own, chart().boat_markers.end());
        const Rect& first_boat = *(*own)->pop_up->content_boat_disc;
        SCOPED_TRACE(std::to_string(zoom_out) + " steps out");
        std::vector<Area> bunched, others;
        for (const Ref<pop_up_pin>& each : chart().pop_ups) {
            // Pop-ups that are hidden or mostly faded cover nothing, so they are not counted.
            if (!each->object().active() || each->rt->opacity < 0.5f) continue;
            if (each->content_boat->active()) {
                // The first stands on the top of its stalk, where the others have left it.
                const Rect& disc = *each->content_boat_disc;
                // Positions here are relative to each marker's own stalk. The current boat's disc
                // differs from itself by nothing and is left out, which makes four of the five
                // boats count as bunched.
                if (glm::distance(disc.position, first_boat.position) > 1) bunched.push_back(disc.screen_area());
            } else {
                for (const Ref<Object>& disc : {each->content_location, each->content_trap})
                    if (disc->active()) others.push_back(disc->get<Rect>().screen_area());
            }
        }
        EXPECT_EQ(bunched.size(), std::size_t(fleet - 1));
        // Without two other discs to compare with, the loops below would pass having checked
        // nothing.
        ASSERT_GE(others.size(), 2u) << "the harbour and the float are in sight";
        for (const Area& boat : bunched)
            for (const Area& other : others) EXPECT_TRUE(boat.overlap(other).empty());
        player.tap("toggle_minus");
    }
}

TEST_F(Chart, ABoatAboveTheScreenLeavesNoStalkStandingInTheTopBar) {
    sail_and_open_map();
    const Vec2 screen = player.input().screen_size();
    const Canvas& canvas = player.scene().system<Canvas>();
    const float top_bar = theme::top_bar_height * canvas.scale();
    const auto own = std::ranges::find_if(chart().boat_markers,
                                          [](const Ref<pin>& marker) { return marker->boat.get() == &current(); });
    ASSERT_NE(own, chart().boat_markers.end());
    const pop_up_pin& marker = *(*own)->pop_up;
    // The boat lies at 15 and then 30 hundredths of the bar's height below the top edge. With a
    // bar of 90 px that is 13.5 and 27 px, both inside it.
    for (const float below_the_top : {0.15f, 0.3f}) {
        show_at(read_boat().position, {screen.x / 2, screen.y - top_bar * below_the_top});
        ASSERT_GT(marker.rt->screen_position().y, screen.y - top_bar) << "the boat lies in the top bar";
        // With the whole disc out of sight, the stalk is the part of the marker that could still
        // show in the bar.
        ASSERT_GT(marker.content_boat_disc->screen_area().min.y, screen.y) << "and her disc above the screen";
        EXPECT_THAT(markers_under_controls(player.scene()), testing::IsEmpty()) << below_the_top;
    }
}

TEST_F(Chart, QuickTravelChargesFuelAndWearForEveryLeg) {
    sail_and_open_map();
    const BoatReading before = read_boat();
    player.tap("toggle_quick_travel");
    look_at(before.position + Vec2{1500, 0});
    // Fixes a turning point, so the route has two legs: 1500 m to the south and then 2000 m to the
    // east.
    player.tap("toggle_place_pin");
    look_at(before.position + Vec2{1500, 2000});
    play("tap toggle_travel_here\nuntil screen boat\nwait 1");

    const BoatReading after = read_boat();
    EXPECT_LT(glm::distance(after.position, before.position + Vec2{1500, 2000}), 30);
    // The legs add up to 3500 m, which at 2.5 units a metre is 8750. The straight way would be
    // 2500 m and cost 6250, far outside the margin, so a charge for the direct distance would
    // fail.
    EXPECT_NEAR(before.fuel - after.fuel, 2.5f * 3500, 120);
    EXPECT_LT(after.hull, before.hull);
    EXPECT_FALSE(any_line_is_drawn());
    player.start();
    // Starts the game again and reads the boat from what was saved, to see that the fuel spent
    // stays spent.
    EXPECT_NEAR(owned(0).current_fuel_capacity, after.fuel, 20);
}

TEST_F(Chart, ARouteMayNotEndOnLandCrossItOrOutrunTheFuel) {
    sail_and_open_map();
    player.tap("toggle_quick_travel");
    // A route counts as refused when the map is still open and the notice is up. Both are needed,
    // since the notice alone does not show that the boat stayed where she was.
    const auto refused = [&](Vec2 place) {
        player.wait(3);  // for the last notice to fade
        look_at(place);
        player.tap("toggle_travel_here");
        return player.screen() == "map" && player.shows("INVALID LOCATION");
    };
    ASSERT_TRUE(refused({-2500, 0}));
    // A turning point on land is refused in the same way as an end.
    play("wait 3\ntap toggle_place_pin\nexpect text \"INVALID LOCATION\"");

    // The bay to the west is open water, but behind a headland.
    constexpr Vec2 next_bay{400, -4800};
    // Makes sure that the place itself is water, so that the refusal can only come from the way
    // there. The fuel is checked below for the same reason: it must not be what stops the route.
    ASSERT_FALSE(read_coast(*current_platform().content)->is_land(next_bay));
    ASSERT_TRUE(refused(next_bay));
    EXPECT_NE(chart().drag_pin->pop_up->content_fuel_amount->text, "0%");

    // At 2.5 units a metre this is enough for 800 m. From 900 on the x axis, a route to 1800 is
    // 900 m long and needs 2250, so it is refused; one to 1600 is 700 m long, needs 1750 and is
    // accepted.
    current().current_fuel_capacity = 2000;
    ASSERT_TRUE(refused({1800, 0}));
    play("expect text \"0%\"");
    // Comes last because an accepted route sets the boat on her way and leaves the chart.
    EXPECT_FALSE(refused({1600, 0}));
}

TEST_F(Chart, AHarbourGoneToFromTheChartIsSeenFromTheWaterHoweverTheHelmsViewWasTurned) {
    sail_and_open_map();
    rig_camera& rig = *game().rig_camera;
    // A reference to the camera's own value, so writing to it turns the view and reading it later
    // shows what the game has made of it.
    float& turn = rig.vcam_freelook->horizontal.value;
    // Any angle away from the berth's own view will do. It shows that the view is set on arrival
    // and was not right by chance.
    turn = rig.berth_view.x + 150;
    const pin& home = DataManager::instance->marina_dictionary.at("gullhaven")->marker->get<pin>();
    look_at(chart_position(home.object()));
    tap_pop_up(home);
    play("tap toggle_port_go_here\n wait 2\n dismiss\n expect screen dock");
    EXPECT_FLOAT_EQ(turn, rig.berth_view.x);

    // Among the berth's own screens, and the pages opened from them, the player's turn is kept.
    for (const char* away : {"tap open_selection", "tap toggle_settings", "tap toggle_purchase", "tap toggle_home"}) {
        SCOPED_TRACE(away);
        // Turned again in each round, so that no round depends on what the one before it left. A
        // reset to the berth's view on coming back would show as a difference of 40.
        turn = rig.berth_view.x + 40;
        play(std::string(away) + "\n wait 1\n key escape\n wait 1\n expect screen dock");
        EXPECT_FLOAT_EQ(turn, rig.berth_view.x + 40);
    }
}

TEST_F(Chart, ABerthedBoatIsOfferedNoQuickTravel) {
    give_boat("skipjack", 1);
    visit_berth(1);
    // Goes by way of another page and the home page, so that the chart is not opened straight from
    // the berth.
    play("tap go_to_maintenance\ntap toggle_home");
    open_map();
    EXPECT_FALSE(player.can_reach("toggle_quick_travel"));
}

TEST_F(Chart, AHalfLaidLineCannotBeStretchedByQuickTravel) {
    give_boat("harbour_belle", 1, {"rig_gill_net", "crab_pot", "gill_net"});
    put_to_sea(1);
    deploy_gear();
    // The first float lies at open water and the next piece is begun 50 m south of it. Going back
    // to the first float then leaves no room for the far end, so the line is still half laid when
    // the map opens.
    put_boat(open_water + Vec2{50, 0});
    settle();
    deploy_gear();
    // Opening the map sets the far end, unless it is too close to another float.
    put_boat(open_water);
    settle();
    open_map();
    play("tap toggle_quick_travel\nexpect text \"FINISH LAYING THE LINE FIRST\"");
    // The notice alone is not enough: the button that would start the journey must be out of reach
    // too.
    EXPECT_FALSE(player.can_reach("toggle_travel_here"));
}

TEST_F(Chart, ARouteThatWasWalkedAwayFromIsForgotten) {
    sail_and_open_map();
    player.tap("toggle_quick_travel");
    look_at({3000, 0});
    // Leaves the chart with a turning point set but without travelling.
    play("tap toggle_place_pin\ntap toggle_home");
    EXPECT_FALSE(any_line_is_drawn());
    open_map();
    const float fuel = read_boat().fuel;
    player.tap("toggle_quick_travel");
    look_at(open_water + Vec2{400, 0});
    play("tap toggle_travel_here\nuntil screen boat");
    // A route of 400 m costs 1000 units. Had the old turning point at 3000 been kept, the way
    // would be 2100 m out and 1700 m back, and would cost 9500.
    EXPECT_NEAR(fuel - read_boat().fuel, 1000, 80);
}

TEST_F(Chart, FiveWaypointsAreKeptAndATapRemovesOne) {
    open_map();
    // The waypoints lie 1500 m apart on a line to the east, the last at 6000. The chart is still
    // looking at that one when it is tapped.
    for (int i = 0; i < 5; ++i) place_waypoint({2000, 1500.0f * float(i)});
    play("tap toggle_gps\nexpect text \"All waypoints have been used\"\ndismiss");
    tap_pop_up(*chart().waypoints[4]->pin);
    play("restart\ndismiss");
    // After the restart the fifth slot is the first free one, so the removal was saved and the
    // other four were kept. The fourth waypoint is checked by its place, 3 times 1500 or 4500 m to
    // the east.
    EXPECT_EQ(chart().find_empty_waypoint(), 4);
    EXPECT_LT(glm::distance(chart_position(chart().waypoints[3]->pin->object()), Vec2{2000, 4500}), 30);
}

TEST_F(Chart, ACancelledAutopilotTargetLeavesTheNextWaypointAlone) {
    sail_and_open_map({"auto_pilot"});
    // The first tap asks for a target and the second calls it off, so the tap on the chart that
    // follows must set an ordinary waypoint.
    play("tap toggle_auto_pilot\ntap toggle_auto_pilot");
    place_waypoint({2000, 0});
    EXPECT_TRUE(chart().waypoints[0]);
    EXPECT_FALSE(chart().waypoint_auto_pilot);
    place_waypoint({3000, 0}, "toggle_auto_pilot");
    // The autopilot's target is held apart from the numbered waypoints: its index is -1 and it
    // takes up no slot, so the second slot stays empty.
    EXPECT_EQ(chart().waypoint_auto_pilot->index, -1);
    EXPECT_FALSE(chart().waypoints[1]);
}

TEST_F(Chart, APinOutOfViewGivesUpItsPopUpAndCannotTakeAnothers) {
    open_map();
    place_waypoint({2000, 0});
    pin& first = *chart().waypoints[0]->pin;
    // Placing this one pans the chart some 50 km away, which takes the first waypoint out of view.
    place_waypoint({20000, 50000});
    pin& second = *chart().waypoints[1]->pin;
    EXPECT_FALSE(first.pop_up);

    // A copy and not a reference, so that the list can be compared with itself after the two
    // calls.
    const auto registered = chart().pop_ups;
    // Registering a pin that already has its pop-up must not add a second one, and removing a
    // waypoint that has none must not take away another pin's.
    chart().register_pin(second);
    chart().remove_waypoint(chart().waypoints[0]);
    EXPECT_EQ(chart().pop_ups, registered);
    EXPECT_TRUE(second.pop_up->shown());
}

TEST_F(Chart, ALandmarksRingIsFullWhateverItsMarkerLastShowed) {
    open_map();
    const auto pins = game().point_of_origin->find_all<pin>(true);
    pin& landmark = **std::ranges::find(pins, pin_type::landmark, &pin::type);
    look_at(chart_position(landmark.object()));
    ASSERT_TRUE(landmark.pop_up);
    // As a harbour with a quarter of its berths taken leaves a marker that goes back to the pool.
    Image& ring = *landmark.pop_up->content_location_bar;
    // Leaves a value behind on purpose. Loading the landmark must then write the ring's fill
    // itself and not rely on a fresh pop-up being full.
    ring.set_fill(0.25f);
    landmark.pop_up->load_metadata();
    EXPECT_EQ(ring.fill(), 1);
}

TEST_F(Chart, TrapsThatWereHiddenOnOpeningAppearWhenTheFilterChanges) {
    give_boat("skipjack", 1, {"crab_pot"});
    put_to_sea(1);
    deploy_gear();
    const pin& pot = *current().pin_list.at(0);
    open_map();
    play("tap toggle_traps\ntap toggle_traps\nexpect text \"HIDE ALL TRAPS\"");
    EXPECT_FALSE(pot.pop_up->content_trap->shown());
    // Refreshing the pins loads their pop-ups again, which would bring the trap back if the filter
    // were not asked at that point.
    chart().update_pins();
    EXPECT_FALSE(pot.pop_up->content_trap->shown()) << "a refreshed pop-up keeps to the filter";
    play("tap back\nwait 1");
    open_map();
    // Opened with the filter already on, the chart gives the pot no pop-up at all. The next tap
    // therefore has to make one, not just show one that was hidden.
    EXPECT_FALSE(pot.pop_up);
    player.tap("toggle_traps");
    EXPECT_TRUE(pot.pop_up->content_trap->active());
}

TEST_F(Chart, TheGpsShowsOwnGearWhereItLies) {
    give_boat("skipjack", 1, {"crab_pot", "gps"});
    put_to_sea(1);
    deploy_gear();
    // The boat goes 60 m to the south of her pot, so the pot must show above the middle of the
    // panel.
    put_boat(open_water + Vec2{60, 0});
    play("wait 1\ntap toggle_gps\nwait 1");
    const pop_up_pin& mark = *current().pin_list.at(0)->pop_up;
    const Area panel = ui_hud::instance->boat_controls->gps_rt->screen_area();
    EXPECT_TRUE(mark.content_trap->active());
    EXPECT_TRUE(panel.contains(mark.rt->screen_position()));
    // Screen height grows upwards, so north is the larger y. The 3 px keep a mark that merely sits
    // in the centre from passing.
    EXPECT_GT(mark.rt->screen_position().y, panel.centre().y + 3) << "it lies to the north";
}

}  // namespace
}  // namespace brinehold
