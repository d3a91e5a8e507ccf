/*
 * Plays with the living sea: taking and restocking fish, moving hotspots, hauling nets, getting
 * bites and reading the sonar. Most tests first isolate one zone around a known place, so that a
 * catch or a lit icon can come from that zone alone. Some set up pins and stock directly, while
 * others start or steer the game through the player and wait for it to respond.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/animator.h"
#include "game/boat/boat_controls.h"
#include "game/fishing/fishing_profile.h"
#include "game/fishing/rig_fishing.h"
#include "play/gear_test.h"

namespace brinehold {
namespace {

class Zones : public GearTest {
protected:
    static ZoneManager& sea() { return *ZoneManager::instance; }
    static Vec3 first_hotspot(const std::string& id) { return ground(id).hot_spots.at(0)->object().position(); }

    /// Leaves the one zone with fish in it, and its hotspots far off but for one at `place`.
    static zone& isolate(const std::string& id, Vec3 place) {
        // The depletion has to come first, or it would empty the chosen zone again. The other
        // hotspots go a million units away, where they cannot affect the proximity at `place`.
        sea().deplete_population();
        zone& only = ground(id);
        only.reset_population();
        for (const auto& marker : only.hot_spots) marker->object().set_position({1e6f, 0, 0});
        only.hot_spots[0]->object().set_position(place);
        return only;
    }
};

TEST_F(Zones, StockIsTakenWholeOrNotAtAllAndRecoversInSteps) {
    const ui_hud& hud = *ui_hud::instance;
    zone& lobsters = ground("american_lobster");
    lobsters.current_amount = lobsters.amount_total = 1000;
    // 670 leaves 330 and the zone still looks healthy. Taking exactly what is left pays in full
    // and shows the low material, but does not mark the zone depleted.
    EXPECT_EQ(lobsters.extract_fish(670), 670);
    EXPECT_EQ(lobsters.mesh_renderer->material(), hud.material_zone_healthy);
    EXPECT_EQ(lobsters.extract_fish(330), 330);
    EXPECT_EQ(lobsters.mesh_renderer->material(), hud.material_zone_low);
    EXPECT_FALSE(lobsters.depleted);

    lobsters.current_amount = 50;
    // Asking for one pound more than the stock pays nothing and still empties the zone. It stays
    // depleted through the first restock, at 600, and is cleared by the second, which stops at the
    // total of 1000.
    EXPECT_EQ(lobsters.extract_fish(51), 0);
    EXPECT_EQ(lobsters.current_amount, 0);
    sea().restock_population();
    EXPECT_EQ(lobsters.current_amount, 600);
    EXPECT_TRUE(lobsters.depleted);
    sea().restock_population();
    EXPECT_EQ(lobsters.current_amount, 1000);
    EXPECT_FALSE(lobsters.depleted);

    sea().surge_population(*lobsters.metadata);
    // The surge is checked after the counters are reset: 3000 is three times the normal total.
    sea().reset_counters(1);
    EXPECT_EQ(lobsters.current_amount, 3000);
    EXPECT_EQ(lobsters.mesh_renderer->material(), hud.material_zone_surge);
}

TEST_F(Zones, EveryHotspotLiesInsideItsZoneWhereverTheOriginIs) {
    // With the origin moved before the hotspots are drawn, a mix-up between chart and world
    // positions would put them outside their zones.
    game().point_of_origin->set_position({-9000, 0, 4000});
    for (auto movement : {fish_movement::very_slow, fish_movement::slow, fish_movement::normal, fish_movement::fast})
        sea().scramble_hotspot(movement);
    for (const auto& [id, zones] : sea().fish_zones)
        for (const auto& each : zones)
            for (const auto& marker : each->hot_spots) {
                // Just inside, in case it was drawn on the very edge.
                const Vec3 place = lerp(marker->object().position(), each->center, 0.01f);
                EXPECT_EQ(std::ranges::count(sea().probe(place), each.get()), 1) << id;
                EXPECT_EQ(each->calculate_hotspot_proximity(marker->object().position()), 1) << id;
            }
}

TEST_F(Zones, EachClassOfHotspotsMovesOnItsOwnClock) {
    // A tenth of a minute is 6 seconds. The stamp is saved before the game starts, so that it
    // loads it; after 4 seconds nothing has moved, after 7 the fast hotspots have, and their next
    // move is 20 minutes away.
    wallet().hotspot_fast_time_stamp = now().add_minutes(0.1f);
    wallet().save_user_data();
    player.commit_saves();
    player.start();
    const Vec3 fast = first_hotspot("bluefish"), slow = first_hotspot("blue_crab");
    player.wait(4);
    EXPECT_EQ(first_hotspot("bluefish"), fast);
    player.wait(3);
    EXPECT_NE(first_hotspot("bluefish"), fast);
    EXPECT_EQ(first_hotspot("blue_crab"), slow);
    EXPECT_NEAR((wallet().hotspot_fast_time_stamp - now()).total_minutes(), 20, 0.1f);
}

TEST_F(Zones, ALinePaysForEachWholeStepAtItsMainEndsProximity) {
    boat& netter = give_boat("harbour_belle", 1, {"rig_gill_net", "gill_net"});
    visit_berth(1);
    const GearPtr net = netter.gear_inventory.at(0);
    const Vec3 place = in_world({1500, 0});
    // 25 of the net's 150 metres is a sixth of its 600 pounds, at the herring's rate of 1.
    for (const auto& [metres, pounds] : {std::pair{24.0f, 0}, {49.0f, 100}, {101.0f, 400}}) {
        const zone& herring = isolate("atlantic_herring", place);
        pin& main_end = pin::spawn(place, pin_tag::trap);
        pin& second_end = pin::spawn(place + metres * axis::right, pin_tag::trap);
        for (pin* end : {&main_end, &second_end}) end->load_metadata(net, nullptr);
        main_end.child = second_end;
        net->health = 1;
        sea().calculate_longline_payout(main_end, 1);
        EXPECT_EQ(pounds_in(main_end), pounds);
        EXPECT_EQ(pounds_in(second_end), pounds);
        // Both ends hold the full amount, but the zone loses it once. The net wears by two steps
        // of its rate, even when it caught nothing.
        EXPECT_EQ(herring.amount_total - herring.current_amount, pounds);
        EXPECT_FLOAT_EQ(net->health, 1 - 2 * net->metadata_gear->deterioration_rate);
    }
}

TEST_F(Zones, APinHoldsNoMoreThanItsLimitAndCountsOneAdditionBehind) {
    pin& pot = pin::spawn(Vec3{0}, pin_tag::trap);
    pot.max_payout = 100;
    // The 150 pounds are cut to the limit of 100, but `total` still reads 0. The next addition
    // brings it to 100, and as the pot is then full the second species is not added.
    pot.add_fish("blue_crab", 150);
    EXPECT_EQ(pot.total, 0);
    pot.add_fish("rock_crab", 5);
    EXPECT_EQ(pot.total, 100);
    EXPECT_EQ(pot.fish_inventory.size(), 1u);
}

TEST_F(Zones, ABiteNeedsStockAndALureAtItsDepth) {
    fishing_profile& spot = *give_boat("skipjack", 1).fishing_spots.at(0);
    put_to_sea(1);
    play("tap open\nuntil screen fishing_cast");
    rig_fishing& rod = *game().rig_fishing;
    rod.distance = 30;
    const Vec3 here = current().object().position();
    const auto ever_bites = [&] {
        // A bite is a matter of chance, so 200 attempts without one stand for "never".
        for (int attempt = 0; attempt < 200; ++attempt)
            if (sea().grab_fish(here, spot)) return true;
        return false;
    };

    zone& bluefish = isolate("bluefish", here);
    // With one pound of stock the hooked fish outweighs it. The stock goes to 0 without the zone
    // being marked depleted, and after that nothing bites.
    bluefish.current_amount = 1;
    ASSERT_TRUE(ever_bites());
    EXPECT_EQ(spot.fish_data.zone.get(), &bluefish);
    EXPECT_EQ(bluefish.current_amount, 0) << "the fish was heavier than the stock";
    EXPECT_FALSE(bluefish.depleted);
    EXPECT_FALSE(ever_bites());

    bluefish.reset_population();
    bluefish.metadata->depth = spot.depth_type = depth_profile::mid;
    rod.projected_y_lure = 0;
    for (const auto& [depth, bites] : {std::pair{0.9f, false}, {1.1f, true}}) {
        // Multiplying by {1, 0, 1} drops the height, so the lure hangs exactly `depth` below zero.
        // For a mid-water fish the bites start somewhere between 0.9 and 1.1.
        rod.rb_lure_active->object().set_position(here * Vec3{1, 0, 1} - depth * axis::up);
        EXPECT_EQ(ever_bites(), bites) << depth;
    }
    EXPECT_EQ(bluefish.current_amount, bluefish.amount_total) << "only a kept fish costs stock";
}

TEST_F(Zones, TheSonarLightsTheRowOfWhatIsBelowByItsNearness) {
    give_boat("skipjack", 1, {"sonar"});
    put_to_sea(1);
    const boat_controls& helm = *ui_hud::instance->boat_controls;
    const auto lit = [](const auto& row) {
        return std::ranges::count_if(row, [](auto icon) { return icon->shown(); });
    };
    const Vec3 here = current().object().position();

    isolate("bluefish", here);
    player.tap("toggle_sonar");
    EXPECT_EQ(lit(helm.sonar_fish_top), 3);
    EXPECT_EQ(lit(helm.sonar_fish_mid) + lit(helm.sonar_fish_bottom) + lit(helm.sonar_mud), 0);

    // Half a hotspot's size away gives two icons instead of three. The wait gives the sonar time
    // to change its reading, and the bluefish row goes dark because isolating the crabs emptied
    // that zone.
    isolate("blue_crab", here + 0.5f * ground("blue_crab").hotspot_size * axis::right);
    player.wait(2.1f);
    EXPECT_EQ(lit(helm.sonar_mud), 2);
    EXPECT_EQ(lit(helm.sonar_fish_top), 0);
}

}  // namespace
}  // namespace brinehold
