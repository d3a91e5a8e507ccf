#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/ocean.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/terrain.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct Watcher : Component {
    std::string events;
    void on_became_visible() override { events += '+'; }
    void on_became_invisible() override { events += '-'; }
};

using DrawablesTest = SceneTest;

TEST_F(DrawablesTest, AMarkerIsVisibleWhileAnyCameraSeesIt) {
    Camera &ahead = scene.add_object().add<Camera>(), &astern = scene.add_object().add<Camera>();
    astern.object().set_euler({0, 180, 0});
    Object& pin = scene.add_object();
    pin.set_position({0, 0, 50});
    pin.add<MeshRenderer>(MeshBuilder().box(Vec3{0}, Vec3{1}).build()).report_visibility();
    Watcher& watcher = pin.add<Watcher>();
    const auto events_after_a_frame = [&] { return run_frames(1), std::exchange(watcher.events, ""); };

    EXPECT_EQ(watcher.events, "");
    EXPECT_EQ(events_after_a_frame(), "+");
    pin.set_position({0, 0, -50});
    EXPECT_EQ(events_after_a_frame(), "");
    astern.set_enabled(false);
    EXPECT_EQ(events_after_a_frame(), "-");
    astern.set_enabled(true);
    EXPECT_EQ(events_after_a_frame(), "+");
    astern.cull_distances[0] = 40;
    EXPECT_EQ(events_after_a_frame(), "-");

    pin.set_position({0, 0, 50});
    ahead.culling_mask = ~1u;
    EXPECT_EQ(events_after_a_frame(), "");
    ahead.culling_mask = 1;
    EXPECT_EQ(events_after_a_frame(), "+");
    pin.hide();
    EXPECT_EQ(watcher.events, "-");
    pin.show();
    EXPECT_EQ(events_after_a_frame(), "-+");
}

TEST_F(DrawablesTest, TintingOneObjectLeavesItsTwinAlone) {
    const MaterialPtr paint = lit_material(Color::red);
    auto &one = scene.add_object().add<MeshRenderer>(nullptr, paint),
         &twin = scene.add_object().add<MeshRenderer>(nullptr, paint);
    one.own_material(1).color = Color::blue;
    EXPECT_EQ(one.material(1)->color, Color::blue);
    EXPECT_EQ(one.material(0)->color, Color::red);
    EXPECT_EQ(twin.material(1)->color, Color::red);
}

TEST_F(DrawablesTest, AJointedMeshFollowsItsJoints) {
    Object& rod = scene.add_object();
    auto& blank = rod.add<MeshRenderer>(MeshBuilder().tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0.001f).build());
    Object &butt = rod.add_child(), &tip = rod.add_child("", {0, 0, 2});
    blank.bind_joints({butt, tip});
    rod.set_position({7, 7, 7});
    tip.set_local_position({0, -1, 2});
    for (const Vertex& vertex : blank.mesh_to_draw(0)->vertices())
        EXPECT_NEAR(vertex.position.y, -vertex.position.z / 2, 0.002f);
}

TEST_F(DrawablesTest, GroundIsCoarserFromAfarAndAbsentUnderDeepWater) {
    const auto triangles = [&](float height, float distance) {
        auto& tile = scene.add_object().add<Terrain>(
            512.0f, 32, [=](Vec2) { return height; }, [](Vec3, Vec3) { return Color::green; });
        return tile.mesh_to_draw(distance)->geometry().triangle_count();
    };
    EXPECT_GE(triangles(5, 0), 2048u);
    EXPECT_LT(triangles(5, 3000), 100u);
    EXPECT_EQ(triangles(-30, 0), 0u);
}

TEST_F(DrawablesTest, ParticlesBurstRunForTheirDurationAndDie) {
    auto& notes = scene.add_object().add<ParticleSystem>();
    notes.burst_count = 7;
    notes.rate = 10;
    notes.duration = 2;
    notes.lifetime = {3, 3};
    notes.play();
    EXPECT_EQ(notes.particle_count(), 7u);
    run_seconds(2.9f);
    EXPECT_NEAR(float(notes.particle_count()), 27, 1);
    run_seconds(2.2f);
    EXPECT_FALSE(notes.is_playing());
}

TEST_F(DrawablesTest, WakesAndSprayRideOutAShiftOfTheWorldButNotATow) {
    Object& origin = scene.add_object();
    graphics().world_origin = origin;
    Object& hull = origin.add_child();
    const Wake& wake = hull.add<Wake>(6.0f, 2.0f);
    auto& spray = hull.add<ParticleSystem>();
    const auto sail = [&](int frames) {
        for (int i = 0; i < frames; ++i) hull.set_position(hull.position() + axis::forward * 0.1f), run_frames(1);
    };
    sail(120);
    spray.emit(1);
    origin.set_position({1000, 0, 0});
    sail(1);
    EXPECT_NEAR(wake.velocity().z, 6, 0.1f);
    EXPECT_GT(wake.trail().size(), 6u);
    EXPECT_LT(glm::distance(spray.sample(0).position, hull.position()), 1);

    hull.set_position({0, 0, 0});
    run_frames(1);
    EXPECT_EQ(wake.trail().size(), 1u);
}

}  // namespace
}  // namespace brinehold
