/*
 * Drives a launch by its throttle, rudder and thrusters in simulated time and checks the motion
 * that results. The fixture puts a hull with a body, a collider, four floating points and two
 * thrusters on a flat sea. The tests then set inputs, waves or obstacles, let the simulation run,
 * and compare position, heading and tilt with what they expect.
 */
#include "engine/physics/ship.h"

#include "engine/physics/floating_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/waves.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

/// A six-metre launch.
class Ships : public SceneTest {
protected:
    // The members declared below are initialised first, in their order, so the hull already has
    // its body when the collider, floating points and ship are added. `body` must stay declared
    // after `hull`, which it is added to.
    Ships() {
        body.mass = 1000;
        body.gyration = {1.6f, 1.7f, 0.9f};
        hull.add<Collider>(BoxShape{{2.2f, 1, 6}});
        hull.add<FloatingBody>().points = {{-0.9f, 0, -2}, {0.9f, 0, -2}, {-0.9f, 0, 2}, {0.9f, 0, 2}};
        ship = hull.add<Ship>();
        // Thrust is the mass times the handling's figure, so a change of mass above leaves thrust
        // per unit of mass as it was.
        ship->engines = {{.max_thrust = body.mass * ship->handling.top_thrust, .reverse_coefficient = 0.21f}};
        ship->thrusters = {{ShipThruster::Place::bow, 400}, {ShipThruster::Place::stern, 400}};
        waves.scale = 0;
    }
    float heading() const { return delta_angle(0, hull.euler().y); }
    float tilt() const { return angle_between(hull.up(), axis::up); }

    Waves& waves = scene.system<Waves>();
    Object& hull = scene.add_object("hull");
    Body& body = hull.add<Body>();
    Ref<Ship> ship;
};

TEST_F(Ships, ReachTheirTopSpeedAndStopInAFewLengths) {
    ship->input.throttle = 1;
    run_seconds(20);
    EXPECT_NEAR(ship->speed_knots(), 23.3f, 0.3f);
    EXPECT_GT(hull.forward().y, 0.02f) << "the bow rises";

    const Vec3 cut = hull.position();
    ship->input.throttle = 0;
    run_seconds(10);
    EXPECT_LT(ship->speed(), 0.3f);
    // A little over five lengths of the hull, which is 6 long.
    EXPECT_LT(glm::distance(hull.position(), cut), 32);

    ship->input.throttle = -1;
    run_seconds(15);
    EXPECT_LT(ship->speed_knots(), -5);
}

TEST_F(Ships, StarboardRudderCarvesAndBanksToStarboard) {
    ship->input.throttle = 1;
    run_seconds(15);
    ship->input.rudder = 1;
    run_seconds(2);
    EXPECT_GT(heading(), 45);
    // The starboard side is down by at least about 4.6 degrees.
    EXPECT_LT(hull.right().y, -0.08f);
    EXPECT_LT(angle_between(body.velocity, hull.forward()), 20) << "it does not skid";

    ship->input.rudder = 0;
    run_seconds(3);
    EXPECT_NEAR(body.angular_velocity.y, 0, 0.01f);
}

TEST_F(Ships, ThrustersCrabTogetherAndTwistApart) {
    // Assigning the whole input also puts the throttle and rudder back to their defaults.
    ship->input = {.bow_thruster = 1, .stern_thruster = 1};
    run_seconds(6);
    EXPECT_GT(hull.position().x, 4);
    EXPECT_NEAR(heading(), 0, 1);
    ship->input.stern_thruster = -1;
    run_seconds(3);
    EXPECT_GT(heading(), 20);
}

TEST_F(Ships, StayUprightAndAfloatInTheWorstSea) {
    waves.scale = 2;
    waves.choppiness = 1;
    ship->input.throttle = 1;
    float worst_tilt = 0, deepest = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        // The rudder holds -1, 0 and 1 for 200 frames each, over and over.
        ship->input.rudder = float(frame / 200 % 3 - 1);
        run_frames(1);
        worst_tilt = std::max(worst_tilt, tilt());
        // The first frames are left out, so that the hull settling into the water does not count
        // as sinking.
        if (frame > 120) deepest = std::max(deepest, waves.height(hull.position()) - hull.position().y);
    }
    // Without this lower limit, a sea too gentle to test anything would pass.
    EXPECT_GT(worst_tilt, 10);
    EXPECT_LT(worst_tilt, 50);
    EXPECT_LT(deepest, 1.5f);
}

TEST_F(Ships, AnAnchoredHullRidesTheWavesInPlace) {
    waves.scale = 1;
    body.constraints = freeze::anchored;
    ship->input = {.throttle = 1, .rudder = 1};
    run_seconds(60);
    // Compared exactly: an anchored hull must not drift and be pulled back, even under full
    // throttle and rudder.
    EXPECT_EQ(hull.position().x, 0);
    EXPECT_EQ(hull.position().z, 0);
    EXPECT_NEAR(heading(), 0, 0.5f);
    EXPECT_NEAR(hull.position().y, waves.height(hull.position()), 0.25f);
}

TEST_F(Ships, ShoveAFreeHullButNotAnAnchoredOne) {
    Object& other = scene.add_object("other");
    Body& moored = other.add<Body>();
    moored.mass = 1000;
    moored.use_gravity = false;
    moored.constraints = freeze::anchored | freeze::rotation | freeze::y;
    other.add<Collider>(BoxShape{{30, 6, 2}});
    other.set_position({0, 0, 30});

    ship->input.throttle = 1;
    run_seconds(12);
    EXPECT_EQ(other.position().z, 30);
    // The block's near face is at z = 29 and the bow is 3 ahead of the hull's centre, so they
    // touch with the hull at about 26.
    EXPECT_LT(hull.position().z, 28);

    // Lets the block move sideways but keeps its height and attitude frozen, as it has no floating
    // points to carry it.
    moored.constraints = freeze::rotation | freeze::y;
    run_seconds(4);
    EXPECT_GT(other.position().z, 33);
    EXPECT_LT(hull.position().z, other.position().z - 2);
}

TEST_F(Ships, RunAgroundAndCanBackOff) {
    // The ground rises 1 in 20 and comes through y = 0 at z = 100; at z = 92 it is 0.4 below.
    const auto beach = [](float, float z) { return (z - 100) * 0.05f; };
    scene.add_object().add<Collider>(HeightFieldShape{.area = {{-500, -500}, {500, 500}}, .height = beach});
    ship->input.throttle = 1;
    run_seconds(25);
    EXPECT_NEAR(hull.position().z, 92, 8);
    ship->input.throttle = -1;
    run_seconds(20);
    EXPECT_LT(hull.position().z, 80);
}

TEST_F(Ships, TheSeaUnderThemDoesNotJumpWhenTheOriginOrTheWavelengthChanges) {
    Object& origin = scene.add_object();
    waves.origin = origin;
    waves.focus = hull;
    waves.scale = 1;
    // With the waves standing still, a different height can come only from the changes made below.
    waves.speed = 0;
    waves.calms = {{{900, 300}, 100, 200}};
    hull.set_position({700, 0, 300});
    run_frames(2);
    const float before = waves.height(700, 300);

    waves.distance = 1.3f;
    run_frames(1);
    // Read at the focus, the place where a new wavelength has to leave the water as it was.
    EXPECT_NEAR(waves.height(700, 300), before, 0.01f);
    origin.set_position({-700, 0, -300});
    EXPECT_NEAR(waves.height(0, 0), before, 0.01f);
    // The calm centred on (900, 300) has moved with the origin to (200, 0).
    EXPECT_FLOAT_EQ(waves.calm_factor({200, 0}), Waves::calm_floor);
}

}  // namespace
}  // namespace brinehold
