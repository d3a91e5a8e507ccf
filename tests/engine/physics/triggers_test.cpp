/*
 * Checks when trigger and collision hooks are called, by counting them in a component placed on
 * the objects concerned. The fixture leaves a body resting inside a sphere trigger and runs a few
 * frames, so a test begins with one enter already counted. Tests then hide, move or re-layer one
 * side and look at the counts. Frames come at 60 a second and physics steps at 50, so the short
 * runs of 3 frames span at least two steps.
 */
#include "engine/physics/physics.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct Witness : Component {
    int enters = 0, stays = 0, exits = 0, collisions = 0;
    std::function<void()> when_entered;

    void on_trigger_enter(Collider&) override {
        ++enters;
        if (when_entered) when_entered();
    }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_trigger_exit(Collider&) override { ++exits; }
    void on_collision_enter(Collider&) override { ++collisions; }
};

/// A body at rest inside a trigger.
class Triggers : public SceneTest {
protected:
    Triggers() {
        sensor.add<Collider>(SphereShape{10}, Solidity::trigger);
        hull.add<Collider>(BoxShape{{2, 2, 6}});
        body.use_gravity = false;
        run_frames(6);
    }

    Object& world = scene.add_object("world");
    Object& sensor = world.add_child("sensor");
    Witness& seen = sensor.add<Witness>();
    Object& hull = scene.add_object("hull");
    Body& body = hull.add<Body>();
};

TEST_F(Triggers, ARestingBodyEntersOnceAndStaysEveryStep) {
    for (const bool kinematic : {false, true}) {
        body.kinematic = kinematic;
        seen.stays = 0;
        run_seconds(1);
        // One call for each physics step, 50 in a second, and not one for each of the 60 frames.
        EXPECT_NEAR(seen.stays, 50, 1);
    }
    EXPECT_EQ(seen.enters, 1);
    EXPECT_EQ(seen.exits, 0);
}

TEST_F(Triggers, HidingEitherSideSendsNoExitAndShowingSendsAFreshEnter) {
    for (Object* side : {&sensor, &hull})
        for (const int frames_hidden : {0, 5}) {
            seen.enters = 0;
            side->hide();
            // With 0 frames the side is hidden and shown again before physics has run, and a fresh
            // enter is still due.
            run_frames(frames_hidden);
            side->show();
            run_frames(3);
            EXPECT_EQ(seen.enters, 1) << side->name << frames_hidden;
        }
    hull.destroy();
    run_frames(3);
    EXPECT_EQ(seen.exits, 0);
}

TEST_F(Triggers, LeavingTheShapeSendsAnExitThoughTheBoundsStillOverlap) {
    // The hull's nearest edge is at x = 8, z = 8, about 11.3 from the centre and so outside the
    // radius of 10, though both coordinates lie within the sphere's bounds.
    hull.set_position({9, 0, 11});
    run_frames(3);
    EXPECT_EQ(seen.exits, 1);
}

TEST_F(Triggers, MovingToALayerThatIsNotMetSendsAnExit) {
    physics().meet_only("ghost", {});
    hull.layer = scene.layer("ghost");
    run_frames(3);
    EXPECT_EQ(seen.exits, 1);
}

TEST_F(Triggers, AnOriginShiftSendsNothingAndLeavesTheMotionSmooth) {
    body.velocity = {0, 0, 6};
    run_frames(4);
    for (int frame = 0; frame < 12; ++frame) {
        // Measured relative to the world object, so that the shift itself cancels out.
        const float before = hull.position().z - world.position().z;
        if (frame % 3 == 0) {
            hull.set_parent(world);
            world.set_position(world.position() - Vec3{500, 0, 300});
            hull.set_parent(nullptr);
        }
        run_frames(1);
        // The hull advances 0.1 a frame. If it moved only on physics steps it would go 0.12 or
        // nothing, well outside the tolerance.
        EXPECT_NEAR(hull.position().z - world.position().z - before, 6 * frame_seconds, 2e-3f) << frame;
    }
    EXPECT_EQ(seen.enters, 1);
    EXPECT_EQ(seen.exits, 0);
}

TEST_F(Triggers, ATriggerOnABodyFindsATriggerWithoutOneButNotItsOwnHull) {
    Object& reach = hull.add_child("reach");
    reach.add<Collider>(SphereShape{5}, Solidity::trigger);
    const Witness& found = reach.add<Witness>();
    run_frames(3);
    // The one enter is for the sensor; the hull's own box, also within reach, would make it two.
    EXPECT_EQ(found.enters, 1);
}

TEST_F(Triggers, AHandlerThatHidesItsTriggerHearsNoMore) {
    // The body has been inside since the fixture was built, so the trigger is hidden and shown to
    // bring about a new enter, the second.
    sensor.hide();
    sensor.show();
    seen.stays = 0;
    seen.when_entered = [&] { sensor.hide(); };
    run_frames(6);
    EXPECT_EQ(seen.enters, 2);
    EXPECT_EQ(seen.stays + seen.exits, 0);
}

TEST_F(Triggers, ABodyStopsAtAWallAndIsToldOnce) {
    world.add_child("wall", {0, 0, 8}).add<Collider>(BoxShape{{20, 20, 2}});
    const Witness& bumps = hull.add<Witness>();
    body.constraints = freeze::rotation;
    body.velocity = {0, 0, 10};
    run_seconds(2);
    // The wall's face is at z = 7 and the hull reaches 3 ahead of its centre, so it stops at 4.
    // Rotation is frozen to keep that 3 true.
    EXPECT_LT(hull.position().z, 4.05f);
    EXPECT_EQ(bumps.collisions, 1);
}

}  // namespace
}  // namespace brinehold
