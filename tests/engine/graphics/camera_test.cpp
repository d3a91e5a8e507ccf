#include "engine/graphics/graphics.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/waves.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

#define EXPECT_AT(actual, ...) EXPECT_LT(glm::distance(actual, __VA_ARGS__), 0.01f)

class CameraTest : public SceneTest {
protected:
    template <class Shot = VirtualCamera>
    Shot& add_shot(Vec3 position = Vec3{0}, int priority = 10) {
        Shot& shot = scene.add_object().add<Shot>();
        shot.object().set_position(position);
        shot.priority = priority;
        return shot;
    }
    Vec3 eye() const { return camera.object().position(); }

    Camera& camera = scene.add_object().add<Camera>();
    CameraBrain& brain = camera.object().add<CameraBrain>();
    Object& target = scene.add_object();
};

TEST_F(CameraTest, ProjectionsRaysAndTheDrawingMatrixAgree) {
    camera.object().set_position({3, 8, -2});
    camera.object().set_euler({20, 70, 10});
    const Vec3 point = camera.object().to_world({4, -1, 12});
    for (const float orthographic_size : {0.0f, 9.0f}) {
        camera.orthographic_size = orthographic_size;
        const Vec3 pixel = camera.world_to_screen(point);
        EXPECT_GT(pixel.x, 480);
        EXPECT_LT(pixel.y, 270);
        EXPECT_NEAR(pixel.z, 12, 1e-3f);
        EXPECT_AT(camera.screen_to_world(pixel), point);

        const Ray ray = camera.screen_ray(pixel);
        EXPECT_AT(ray.at(glm::distance(ray.origin, point)), point);
        const Vec4 clip = camera.projection_matrix() * camera.view_matrix() * Vec4{point, 1};
        EXPECT_AT((Vec2{clip} / clip.w * 0.5f + 0.5f) * Vec2(960, 540), Vec2{pixel});
    }
    EXPECT_LT(camera.world_to_screen(camera.object().to_world({0, 0, -5})).z, 0);
}

TEST_F(CameraTest, TheHighestPriorityWinsAndThenTheLastShown) {
    VirtualCamera &first = add_shot(), &second = add_shot(), &urgent = add_shot(Vec3{0}, 20);
    add_shot(Vec3{0}, 99).channel = 1;
    const auto winner = [&] { return run_frames(1), brain.live_camera().get(); };
    EXPECT_EQ(winner(), &urgent);
    urgent.object().destroy();
    EXPECT_EQ(winner(), &second);
    first.hide();
    first.show();
    EXPECT_EQ(winner(), &first);
}

TEST_F(CameraTest, AChangeOfShotBlendsOrCuts) {
    add_shot({0, 0, 0});
    run_frames(1);
    brain.blend_time = 1;
    VirtualCamera& other = add_shot({10, 0, 0});
    run_seconds(0.5f);
    EXPECT_NEAR(eye().x, 5, 0.3f);
    run_seconds(0.6f);
    EXPECT_EQ(eye().x, 10);

    brain.blend_time = 0;
    other.hide();
    run_frames(1);
    EXPECT_EQ(eye().x, 0);
}

TEST_F(CameraTest, AFollowCameraTrailsTheHeadingAndNeverLagsAJump) {
    auto& shot = add_shot<FollowCamera>();
    shot.follow = shot.look_at = target;
    shot.follow_offset = {0, 4, -10};
    shot.heading_damping = shot.heave_damping = 1;
    target.set_euler({15, 90, 20});
    run_frames(1);
    EXPECT_AT(eye(), Vec3(-10, 4, 0));

    target.set_position({-900, 0, 40});
    run_frames(1);
    EXPECT_AT(eye(), Vec3(-910, 4, 40));
}

TEST_F(CameraTest, AnOrbitCameraPassesThroughItsRingsAndReadsItsNamedAxes) {
    auto& shot = add_shot<OrbitCamera>();
    shot.follow = shot.look_at = target;
    shot.rings = {{{9, 2}, {3, 8}, {-1, 5}}};
    for (const auto& [value, place] : {std::pair{1.0f, Vec3{0, 9, -2}}, {0.5f, {0, 3, -8}}, {0.0f, {0, -1, -5}}}) {
        shot.vertical.value = value;
        run_frames(1);
        EXPECT_AT(eye(), place);
    }

    graphics().axis_provider = [](const std::string& name) { return name == "turn" ? 100.0f : 1.0f; };
    shot.horizontal = {"turn", 170, 1};
    shot.vertical.name.clear();
    run_frames(1);
    EXPECT_FLOAT_EQ(shot.horizontal.value, -90);
    EXPECT_AT(eye(), Vec3(5, -1, 0));

    shot.sea_clearance = 1;
    run_frames(1);
    EXPECT_NEAR(eye().y, scene.system<Waves>().height(eye()) + 1, 1e-4f);
}

TEST_F(CameraTest, FramingPutsTheTargetWhereItIsAsked) {
    target.set_position({2, 0, 20});
    VirtualCamera &aiming = add_shot(), &moving = add_shot<FramingCamera>();
    aiming.look_at = moving.follow = target;
    brain.blend_time = 0;
    for (VirtualCamera* shot : {&moving, &aiming}) {
        shot->screen_position = {0.35f, 0.3f};
        run_frames(1);
        EXPECT_AT(Vec2{camera.world_to_viewport(target.position())}, Vec2(0.35f, 0.7f));
        shot->hide();
    }
}

}  // namespace
}  // namespace brinehold
