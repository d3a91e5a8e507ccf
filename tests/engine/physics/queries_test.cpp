/*
 * Casts rays and spheres through small scenes and checks which colliders are reported, where and
 * in what order. The tests add objects to the shared fixture's scene and query physics with no
 * frame run in between. A query therefore has to take up the current transforms, layers and
 * visibility by itself.
 */
#include "engine/physics/physics.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using Queries = SceneTest;

TEST_F(Queries, EveryShapeIsHitOnceAtItsSurface) {
    const HullShape wedge{{{-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {-2, 4, -2}, {-2, 4, 2}}};
    const HeightFieldShape slope{.area = {{-50, -50}, {50, 50}}, .height = [](float x, float) { return 3 + x; }};
    // The ray comes down at x = 0.6, z = 0, off-centre so that curves and slopes matter: it meets
    // the sphere at sqrt(1 - 0.36) = 0.8, the capsule at 2 + 0.8 = 2.8 and the wedge at 4 - 2.6 =
    // 1.4.
    const std::pair<Shape, float> cases[]{
        {BoxShape{{130000, 2, 130000}}, 1}, {SphereShape{1}, 0.8f}, {CylinderShape{5000, 30}, 15},
        {CapsuleShape{1, 6}, 2.8f},         {wedge, 1.4f},          {slope, 3.6f}};
    for (const auto& [shape, top] : cases) {
        Object& target = scene.add_object();
        target.add<Collider>(shape);
        const auto hits = physics().raycast_all({{0.6f, 100, 0}, -axis::up});
        ASSERT_EQ(hits.size(), 1u) << shape.index();
        EXPECT_NEAR(hits[0].point.y, top, 0.08f) << shape.index();
        // A target left in place would be hit by the next case's ray as well.
        target.destroy();
    }
}

TEST_F(Queries, ProbesFollowScaleShiftAndMaskAtOnce) {
    Object& origin = scene.add_object();
    Object& zone = origin.add_child("zone");
    zone.layer = scene.layer("zone");
    zone.add<Collider>(CylinderShape{0.5f, 1}, Solidity::trigger);
    const auto hits = [&](float x, float z, const char* layer = "zone") {
        return physics().raycast_all({{x, 100, z}, -axis::up}, Physics::unlimited, scene.layer_mask({layer})).size();
    };
    EXPECT_EQ(hits(3000, 0), 0u);
    // The radius becomes 0.5 * 9000 = 4500, so x = 4499 is just inside, while (3200, 3200) lies
    // about 4525 from the centre.
    zone.set_local_scale({9000, 30, 9000});
    EXPECT_EQ(hits(4499, 0), 1u);
    EXPECT_EQ(hits(3200, 3200), 0u) << "inside the bounds, outside the circle";
    EXPECT_EQ(hits(0, 0, "boat"), 0u);
    origin.set_position({-2000, 0, 0});
    EXPECT_EQ(hits(4499, 0), 0u);
    EXPECT_EQ(hits(-6000, 0), 1u);
    zone.hide();
    EXPECT_EQ(hits(-6000, 0), 0u);
}

TEST_F(Queries, HitsComeNearestFirstWithinTheLengthAndASphereReachesFurther) {
    Object& world = scene.add_object();
    world.add_child("far", {0, 0, 50}).add<Collider>(BoxShape{Vec3{2}});
    world.add_child("near", {0, 0, 20}).add<Collider>(BoxShape{Vec3{2}});
    world.add_child("aside", {9, 0, 30}).add<Collider>(SphereShape{1});
    // The casts start inside this sphere, and it is not among the hits counted below.
    world.add_child("around").add<Collider>(SphereShape{5});
    const Ray ahead{Vec3{0}, axis::forward};

    EXPECT_EQ(physics().raycast(ahead)->collider->object().name, "near");
    EXPECT_EQ(physics().raycast_all(ahead).size(), 2u);
    // The far box begins at z = 49, just beyond this length.
    EXPECT_EQ(physics().raycast_all(ahead, 48).size(), 1u);
    EXPECT_EQ(physics().sphere_cast_all(ahead, 10).size(), 3u);
}

TEST_F(Queries, ALevelRayFindsAnIslandInItsWay) {
    // The ground meets y = 0 at 100 from the peak, so the first ray lands at x = 400. Along z =
    // 150 it rises no higher than 20 - 30 = -10, and the ray passes over.
    const auto island = [](float x, float z) { return 20 - 0.2f * std::hypot(x - 500, z); };
    scene.add_object().add<Collider>(HeightFieldShape{.area = {{-2000, -2000}, {2000, 2000}}, .height = island});
    EXPECT_NEAR(physics().raycast({Vec3{0}, axis::right})->distance, 400, 0.1f);
    EXPECT_FALSE(physics().raycast({{0, 0, 150}, axis::right}));
}

}  // namespace
}  // namespace brinehold
