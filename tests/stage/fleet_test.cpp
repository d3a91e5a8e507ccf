/*
 * Tests the boat plans of the installed content without starting a game. They are read once and
 * shared by the tests, which look at the plans as data, then at their meshes, and last at how each
 * hull behaves in a physics scene with waves. The sailing test takes one boat at a time through
 * calm water, a turn and a storm, and destroys it before the next is built.
 */
#include <gmock/gmock.h>

#include <set>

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

// The static is filled on the first call and kept until the program ends, so later tests reuse the
// same plans.
const auto& fleet() {
    static const auto plans = read_boat_plans(Content{installed_content_folder()});
    return plans;
}

TEST(Fleet, EveryClassIsOnSaleAndTheStarterLeadsTheFishingBoats) {
    std::set<std::string> classes;
    // The insert succeeds only for the first plan of a class, so the starter kit is demanded of
    // the first class C boat and of no later one.
    for (const auto& plan : fleet())
        if (classes.insert(plan->design.class_type).second && plan->design.class_type == "C")
            EXPECT_TRUE(plan->design.starter_kit.value_or(false)) << plan->id;
    EXPECT_THAT(classes, testing::ElementsAre("A", "B", "C", "D", "G", "N", "P", "S", "T"));
}

TEST(Fleet, EveryBoatCanUseWhatItSellsAndNoneResellsAtAProfit) {
    const Content content{installed_content_folder()};
    const auto record = [&](const BoatPlan::Slot& slot) { return content.open("metadata_gear/" + slot.gear_id); };
    const auto tier = [&](const BoatPlan::Slot& slot) { return record(slot).find("tier_list")->items().at(slot.tier); };
    for (const auto& plan : fleet()) {
        SCOPED_TRACE(plan->id);
        const BoatDesign& design = plan->design;
        const auto has_rig = [&](gear_type type) {
            return std::ranges::count(plan->rigs, type, &BoatPlan::Slot::type);
        };
        for (const auto& trap : plan->traps) {
            // Towed gear has a second way to qualify: a micro dragger rig will do in place of the
            // rig that its record asks for.
            const bool towed = trap.type == gear_type::net || trap.type == gear_type::dredge;
            EXPECT_TRUE(!tier(trap).find("rig_required")->as_bool() ||
                        has_rig(read_as<gear_type>(*record(trap).find("required_gear_type"))) ||
                        (towed && has_rig(gear_type::rig_micro_dragger)))
                << trap.gear_id;
        }

        float fitted = 0;
        for (const auto* slots : {&plan->rigs, &plan->engines, &plan->extras})
            for (const auto& slot : *slots) fitted += slot.fitted ? tier(slot).find("monetary_value")->as_float() : 0;
        // The cheaper way to buy counts, with gold taken at 200 cash apiece: 10000 cash or 40 gold
        // gives min(10000, 8000) = 8000.
        const float price = float(std::min(design.cash_value, design.gold_value * 200));
        // With that price of 8000 and 2000 of fitted gear the left side is 0.7 * (10000 + 1300) =
        // 7910, which passes. With 3000 of gear it is 8365, and buying to resell would pay.
        EXPECT_LT(0.7f * (float(design.cash_value) + 0.65f * fitted), price);
        EXPECT_THAT(design.fishing_spots, testing::AnyOf(0, 2, 4, 6));
        EXPECT_THAT(design.min_camera_zoom, testing::AllOf(testing::Ge(0), testing::Le(1)));
    }
}

TEST(Fleet, EveryModelIsWellFormedAndLightEnoughToDraw) {
    for (const auto& plan : fleet()) {
        std::size_t triangles = 0;
        for (int surface = 0; surface <= int(Surface::water_mask); ++surface) {
            const Geometry& part = plan->meshes[Surface(surface)]->geometry();
            triangles += part.triangle_count();
            if (Surface(surface) <= Surface::trim) EXPECT_GT(part.triangle_count(), 0u) << plan->id << " " << surface;
            EXPECT_TRUE(std::ranges::all_of(part.vertices, [](const Vertex& vertex) {
                // A NaN or an infinity in any component of either vector carries through to the
                // length, so one test covers all six numbers.
                return std::isfinite(glm::length(vertex.position + vertex.normal));
            })) << plan->id;
        }
        EXPECT_LT(triangles, 4000u) << plan->id;
    }
}

using SeaTrials = SceneTest;

TEST_F(SeaTrials, EveryBoatMakesItsSpeedTurnsInAFewLengthsAndSurvivesAStorm) {
    Waves& waves = scene.system<Waves>();
    for (const auto& plan : fleet()) {
        SCOPED_TRACE(plan->id);
        boat& hull = scene.build([&]() -> boat& {
            boat& bare = scene.add_object().add<boat>();
            bare.set_enabled(false);
            add_boat_physics(bare, *plan);
            return bare;
        });
        Ship& ship = *hull.controller;
        // Thrust grows with mass, so the push per unit of mass depends only on the speed profile
        // and the engine.
        ship.engines[0].max_thrust = hull.rb->mass * 5 * plan->design.speed_profile * (plan->engine_speed + 0.5f);
        ship.input.throttle = 1;

        waves.scale = 0.2f;
        run_seconds(45);
        EXPECT_NEAR(ship.speed_knots(), plan->design.handling.knots, 0.5f);

        ship.input.rudder = 1;
        run_seconds(12);
        // Radius is speed over yaw rate: 8 over 0.1 gives 80, or 2.67 lengths for a hull of 30. A
        // turn the wrong way comes out negative and fails.
        const float radius = ship.speed() / hull.rb->angular_velocity.y;
        EXPECT_THAT(radius / plan->design.model.hull.length, testing::AllOf(testing::Gt(1), testing::Lt(3.5f)));

        waves.scale = 1.5f;
        float worst_tilt = 0;
        for (int frame = 0; frame < 2400; ++frame) {
            // The rudder is held for 300 frames each at -1, 0 and 1 in turn, so the hull is thrown
            // from side to side while the storm runs.
            ship.input.rudder = float(frame / 300 % 3 - 1);
            run_frames(1);
            worst_tilt = std::max(worst_tilt, angle_between(hull.object().up(), axis::up));
        }
        EXPECT_LT(worst_tilt, 50);
        hull.object().destroy();
    }
}

}  // namespace
}  // namespace brinehold
