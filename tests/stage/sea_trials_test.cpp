/*
 * Sails each boat plan of the installed content in a physics scene: up to speed in a light sea,
 * round a hard turn, then through a storm. The stages run in that order on one hull, each starting
 * from the motion that the last one left.
 */
#include <gmock/gmock.h>

#include "engine/backend/system_device.h"
#include "engine/physics/physics.h"
#include "engine/physics/ship.h"
#include "engine/physics/waves.h"
#include "engine/storage/content.h"
#include "game/boat/boat.h"
#include "stage/models/boats/boat_template.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using SeaTrials = SceneTest;

TEST_F(SeaTrials, EveryBoatMakesItsSpeedTurnsInAFewLengthsAndSurvivesAStorm) {
    Waves& waves = scene.system<Waves>();
    for (const auto& plan : read_boat_plans(Content{installed_content_folder()})) {
        SCOPED_TRACE(plan->id);
        boat& hull = scene.build([&]() -> boat& {
            boat& bare = scene.add_object().add<boat>();
            // The boat is switched off before its physics are added, so the hull is tried without
            // the boat component running.
            bare.set_enabled(false);
            add_boat_physics(bare, *plan);
            return bare;
        });
        Ship& ship = *hull.controller;
        ship.engines[0].max_thrust = hull.rb->mass * 5 * plan->design.speed_profile * (plan->engine_speed + 0.5f);
        ship.input.throttle = 1;

        // The previous boat left the waves at storm height, so they are lowered again before each
        // speed run.
        waves.scale = 0.2f;
        run_seconds(45);
        EXPECT_NEAR(ship.speed_knots(), plan->design.handling.knots, 0.5f);

        ship.input.rudder = 1;
        run_seconds(12);
        const float radius = ship.speed() / hull.rb->angular_velocity.y;
        EXPECT_THAT(radius / plan->design.model.hull.length, testing::AllOf(testing::Gt(1), testing::Lt(3.5f)));

        waves.scale = 1.5f;
        float worst_tilt = 0;
        for (int frame = 0; frame < 2400; ++frame) {
            ship.input.rudder = float(frame / 300 % 3 - 1);
            run_frames(1);
            worst_tilt = std::max(worst_tilt, angle_between(hull.object().up(), axis::up));
        }
        EXPECT_LT(worst_tilt, 50);
        // Removed so that the next hull has the water to itself.
        hull.object().destroy();
    }
}

}  // namespace
}  // namespace brinehold
