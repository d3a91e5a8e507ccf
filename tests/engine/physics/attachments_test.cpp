/*
 * Builds small scenes out of bodies and the components that hold, push or pose them, runs them for
 * a set time, and checks the state they settle into. Each test sets its components up first, then
 * advances the fixture's `scene` by frames or seconds and reads positions and velocities back. The
 * checks compare against steady values with tolerances, so the runs must be long enough for the
 * motion to die down.
 */
#include "engine/physics/drone_flight.h"
#include "engine/physics/floating_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/rope.h"
#include "engine/physics/spring_follow.h"
#include "engine/physics/two_bone_ik.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using Attachments = SceneTest;

TEST_F(Attachments, ARopeTrailsItsLoadAndLetsGoWhenTorn) {
    Object& boom = scene.add_object();
    Body& net = scene.add_object().add<Body>();
    net.drag = 3;
    Rope& rope = boom.add<Rope>();
    rope.load = net;
    rope.rest_length = 10;
    rope.reset();
    for (int frame = 0; frame < 600; ++frame) {
        boom.set_position(boom.position() + axis::forward * (4 * frame_seconds));
        run_frames(1);
    }
    const Vec3 trail = net.object().position() - boom.position();
    EXPECT_NEAR(glm::length(trail), 10, 0.2f);
    EXPECT_LT(trail.z, -6);

    // The jump is far longer than the rope, so pulling the net along by force alone would leave it
    // with a huge speed; hence the check on velocity as well as distance.
    boom.set_position({900, 0, 0});
    run_frames(4);
    EXPECT_NEAR(glm::distance(net.object().position(), boom.position()), 10, 0.2f) << "it follows a teleport";
    EXPECT_LT(glm::length(net.velocity), 2) << "without being flung";

    rope.tear();
    run_seconds(5);
    // A whole rope holds the net at about 10, so a distance over 15 shows that it no longer pulls.
    EXPECT_GT(glm::distance(net.object().position(), boom.position()), 15);
}

TEST_F(Attachments, ARodTipBendsByItsLoadOnAMovingBoat) {
    Body& boat = scene.add_object().add<Body>();
    Body& tip = boat.object().add_child("tip", {0, 2, 0}).add<Body>();
    boat.use_gravity = tip.use_gravity = false;
    boat.velocity = {0, 0, 10};
    tip.object().add<BodySpring>().stiffness = 10000;
    float sum = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The force is added once a frame but used up in physics steps of their own length; the
        // ratio keeps its average at 5000 whatever the two rates are.
        tip.add_force({5000 * frame_seconds / Scene::physics_step_seconds, 0, 0});
        run_frames(1);
        // The first 60 frames let the spring settle, and the mean of the other 60 evens out steps
        // that got more or less force. It should be 5000 / 10000 = 0.5.
        if (frame >= 60) sum += tip.object().local_position().x;
    }
    EXPECT_NEAR(sum / 60, 0.5f, 0.03f);
    run_seconds(1);
    EXPECT_LT(glm::distance(tip.object().local_position(), {0, 2, 0}), 0.01f);
}

TEST_F(Attachments, ALureSinksSteadily) {
    Object& lure = scene.add_object();
    const Body& body = lure.add<Body>();
    FloatingBody& floating = lure.add<FloatingBody>();
    floating.max_lift = 0.8f;
    floating.water_drag = 2;
    run_seconds(4);
    EXPECT_TRUE(floating.touching_water);
    // Lift takes away 0.8 of gravity, leaving about 0.2 * 9.81 = 1.96, which a drag of 2 balances
    // at a speed of 1.96 / 2 = 0.98.
    EXPECT_NEAR(body.velocity.y, -0.98f, 0.02f);
}

TEST_F(Attachments, ADroneFliesWhereItFacesAndThenHovers) {
    Object& drone = scene.add_object();
    // A quarter turn of yaw points the drone along x, so flying along the world's z instead would
    // fail the distance check.
    drone.set_euler({0, 90, 0});
    const Body& body = drone.add<Body>();
    DroneFlight& flight = drone.add<DroneFlight>();
    flight.forward = 1;
    run_seconds(2);
    flight.forward = 0;
    run_seconds(4);
    EXPECT_GT(drone.position().x, 30);
    EXPECT_NEAR(drone.position().y, 0, 0.01f);
    EXPECT_LT(glm::length(body.velocity), 0.1f);
}

TEST_F(Attachments, AHandReachesItsTargetWithTheElbowBack) {
    Object& body = scene.add_object();
    TwoBoneIk& arm = body.add_child("shoulder").add<TwoBoneIk>();
    arm.joint = arm.object().add_child("elbow", {0, -0.3f, 0});
    arm.end = arm.joint->add_child("hand", {0, -0.3f, 0});
    // The target is about 0.42 from the shoulder and the arm is 0.6 long, so the hand can reach it
    // only with the elbow bent.
    arm.target = body.add_child("wheel", {0.1f, -0.4f, 0.1f});
    arm.position_weight = 1;
    run_frames(2);
    EXPECT_LT(glm::distance(arm.end->position(), arm.target->position()), 0.005f);
    EXPECT_LT(arm.joint->position().z, -0.1f);
}

}  // namespace
}  // namespace brinehold
