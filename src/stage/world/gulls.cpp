/*
 * Adds a flock of gulls that circle over the sea near the camera rig. `Flock` moves the parent
 * object after the rig, and each `Gull` works in the parent's space, so its circle travels along.
 * The two meshes are built once and shared, and random starting values keep the birds apart.
 */
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "stage/models/shore/parts.h"
#include "stage/stage.h"
#include "stage/world/scenery.h"

namespace brinehold {

namespace {

constexpr int flock_size = 7;

MeshPtr body_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        // The lathe turns about y, so this lays the body along z with the beak at +z, the way the
        // gull flies.
        m.at(Vec3{0}, {90, 0, 0}, [&] {
            m.smooth(80).color(Color::white).lathe({{0, -0.36f}, {0.1f, 0}, {0.06f, 0.22f}, {0.03f, 0.32f}}, 5);
            m.color(shore::yellow).lathe({{0.03f, 0.32f}, {0, 0.43f}}, 3);
        });
        m.color(Color::white).two_sided([&] { m.triangle({0, 0, -0.1f}, {0.1f, 0, -0.42f}, {-0.1f, 0, -0.42f}); });
    });
    return mesh;
}

/// Raised. Scaling them in y makes them beat.
MeshPtr wings_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        // The wing's root is at y = 0, so scaling in y swings the wing and leaves it joined to the
        // body.
        const Vec3 wrist{0.38f, 0.24f, 0.17f}, elbow{0.38f, 0.24f, -0.08f}, tip{0.88f, 0.3f, -0.16f};
        const Vec3 fore = lerp(wrist, tip, 0.65f), aft = lerp(elbow, tip, 0.65f);
        m.mirrored([&] {
            m.two_sided([&] {
                m.color(0xe6ebef).quad({0, 0, -0.12f}, {0, 0, 0.12f}, wrist, elbow).quad(elbow, wrist, fore, aft);
                m.color(shore::iron).triangle(aft, fore, tip);
            });
        });
    });
    return mesh;
}

/// Wheels about the middle of the flock, beating its wings and gliding by turns.
class Gull : public Component {
public:
    // The random starting time puts the birds at different points of their circle and their beat.
    explicit Gull(RandomSource& dice)
        : radius_(dice.range(12.0f, 38.0f)),
          height_(dice.range(5.0f, 15.0f)),
          turn_(dice.value() < 0.3f ? -1 : 1),
          seconds_(dice.range(0.0f, 100.0f)) {}

    Ref<Object> wings;

    void on_update() override {
        constexpr float speed = 7, beats_per_second = 2.6f, bank = 20;
        seconds_ += frame_time();
        // Dividing by the radius gives the same 7 metres a second on any circle: at 14 metres,
        // half a radian a second, or a round in about 12.6 seconds.
        const float angle = turn_ * degrees(seconds_ * speed / radius_), climb = std::sin(seconds_ * 0.5f);
        // Place and heading share `angle`, and the sign of `turn_` puts the bird on the side where
        // its nose follows the circle in either direction.
        object().set_local_position(angle_axis(angle, axis::up) * Vec3{-turn_ * radius_, height_ + 2 * climb, 0});
        object().set_local_euler({0, angle, -turn_ * bank});
        // The cosine is the rate of the climb above, so a gull beats while it rises and glides
        // while it sinks. The wing scale rests at 0.4 and swings from -0.6 to 1.4 at full effort.
        const float effort = smooth_step(0.1f, 0.5f, std::cos(seconds_ * 0.5f));
        wings->set_local_scale({1, 0.4f + effort * std::sin(seconds_ * beats_per_second * 2 * pi), 1});
    }

private:
    float radius_, height_, turn_, seconds_;
};

/// Trails after the camera's target, and catches up at once when that jumps.
class Flock : public Component {
public:
    void on_late_update() override {
        constexpr float left_behind = 200, keenness = 0.3f;
        // Drops the rig's height, so gulls keep their own heights above y = 0.
        const Vec3 goal = GameManager::instance->rig_camera->object().position() * Vec3{1, 0, 1};
        const Vec3 here = object().position();
        // Closes 0.3 of the gap a second: 100 metres behind, a frame of 0.02 seconds moves the
        // flock 0.6 metres.
        object().set_position(glm::distance(here, goal) > left_behind ? goal
                                                                      : lerp(here, goal, keenness * frame_time()));
    }
};

}  // namespace

void build_gulls(Stage& stage) {
    Object& flock = stage.single<GameManager>().world->add_child("gulls");
    flock.add<Flock>();
    // One source is passed on by reference, so each gull draws further values from it.
    RandomSource dice;
    for (int i = 0; i < flock_size; ++i) {
        Object& gull = add_model(flock, "gull", body_mesh()).object();
        gull.add<Gull>(dice).wings = add_model(gull, "wings", wings_mesh()).object();
    }
    stage.single<rig_camera>().flockController = flock;
}

}  // namespace brinehold
