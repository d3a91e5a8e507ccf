/*
 * Runs the layout aids and the wave probe on objects in the harbour scene. The aids do their work
 * when apply() is called, and two of them are armed first through editor_refresh. The probe works
 * as time passes, so its test waits before reading a result.
 */
#include "game/core/scene_aids.h"

#include "engine/graphics/ocean.h"
#include "game/fishing/fishing_profile.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

using SceneAids = HarbourTest;

TEST_F(SceneAids, TurnTheFishingSpotsOnceArmedAndMatchOnlyTheQuotasThatABoatHas) {
    boat& model = *DataManager::instance->boat_dictionary.at("skipjack");
    Object& pivot = *model.fishing_spots.at(0)->fishing_pivot;
    pivot.set_local_euler(Vec3{0});
    auto& spots = game().shop->add<boat_editor_script>();
    // The unarmed pass must come first: an armed one leaves the pivot turned, and the check for 0
    // would then fail.
    for (const bool armed : {false, true}) {
        spots.editor_refresh = armed;
        spots.apply();
        EXPECT_NEAR((pivot.local_rotation() * axis::forward).x, armed ? -1 : 0, 0.001f);
    }

    // A quota of 7 counts as in use and is replaced by the storage figure; 0 means the boat has
    // none and stays 0.
    model.min_fish_quota = model.max_fish_quota = 7;
    model.min_shellfish_quota = model.max_shellfish_quota = 0;
    game().shop->add<temp>().apply();
    EXPECT_EQ(model.min_fish_quota, model.min_fish_storage);
    EXPECT_EQ(model.max_fish_quota, model.max_fish_storage);
    EXPECT_EQ(model.max_shellfish_quota, 0);
}

TEST_F(SceneAids, EachMarkerBecomesOneZoneAtSeaLevel) {
    Object& holder = player.scene().add_object();
    for (const float x : {10.0f, 20.0f}) holder.add_child("marker").set_position({x, 5, 30});
    auto& aid = holder.add<zone_editor_script>();
    aid.zone_template = [](Object& parent) -> Object& { return parent.add_child("zone"); };
    aid.editor_refresh = true;
    aid.apply();

    // Two children, not four: zones have taken the markers' places, in the same order, with the
    // height of 5 dropped to 0.
    ASSERT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(holder.children()[0]->position(), Vec3(10, 0, 30));
    EXPECT_EQ(holder.children()[1]->position(), Vec3(20, 0, 30));
}

TEST_F(SceneAids, TheProbeRidesTheWavesUnderIt) {
    auto& probe = player.scene().add_object().add<test>();
    probe.object().set_position({2000, 50, 300});
    probe.ocean = game().ocean;
    probe.projected_point = player.scene().add_object();
    player.wait(1);
    EXPECT_NE(probe.result, 0);
    EXPECT_NEAR(probe.result, game().ocean->height(2000, 300), 0.05f);
    EXPECT_EQ(probe.projected_point->position(), Vec3(2000, probe.result, 300));
}

}  // namespace
}  // namespace brinehold
