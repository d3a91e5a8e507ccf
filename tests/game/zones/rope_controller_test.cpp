/*
 * Winds a rope in and out between two lengths and checks its length, its end events and its
 * tearing. The first tests call the winch's update directly with a chosen frame time; the tearing
 * test runs scene frames, because it needs the weight and rope as well.
 */
#include "game/zones/rope_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "game/core/game_manager.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

class RopeController : public SceneTest {
protected:
    RopeController() {
        winch.rope = winch.object().add<Rope>();
        winch.reel_speed = 2;
        winch.min_dist = 1;
        winch.max_dist = 11;
        winch.lowered_event_secondary.add([this] { events += "lowered "; });
        winch.raised_event_secondary.add([this] { events += "raised "; });
        // Reset comes after the limits are set, and the rope then starts from the shorter length,
        // 1.
        winch.Reset();
    }

    void run(int frames, float real_seconds_each) {
        GameManager::deltaTime = real_seconds_each;
        for (int frame = 0; frame < frames; ++frame) winch.on_update();
    }

    rope_controller& winch = scene.add_object("rope").add<rope_controller>();
    std::string events;
};

TEST_F(RopeController, PaysOutAtItsSpeedAndReportsEachEndOnce) {
    // Ten half-second frames at speed 2 pay out exactly the 10 between the limits. The event comes
    // on a later frame, and further frames must not repeat it.
    winch.lower();
    run(10, 0.5f);
    EXPECT_EQ(winch.rope->rest_length, 11);
    EXPECT_EQ(events, "");
    run(5, 0.5f);
    winch.raise();
    run(20, 0.5f);
    EXPECT_EQ(events, "lowered raised ");
}

TEST_F(RopeController, ALongPauseNeverTakesItPastEitherLength) {
    winch.lower();
    run(1, 600);
    EXPECT_EQ(winch.rope->rest_length, 11);
    winch.raise();
    run(1, 600);
    EXPECT_EQ(winch.rope->rest_length, 1);
}

TEST_F(RopeController, ATearableRopePartsOnlyWhenItIsStretchedTooFar) {
    Body& weight = scene.add_object("weight").add<Body>();
    winch.rope->load = weight;
    winch.tearable = true;
    winch.tear_distance = 3;
    // With a rest length of 1 and a tear distance of 3, depth 2 holds and depth 9 tears.
    for (const auto& [depth, tears] : {std::pair{2.0f, false}, {9.0f, true}}) {
        weight.object().set_position(-depth * axis::up);
        run_frames(3);
        EXPECT_EQ(winch.torn, tears) << depth;
        EXPECT_EQ(winch.rope->torn(), tears) << depth;
    }
}

}  // namespace
}  // namespace brinehold
