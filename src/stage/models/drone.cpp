/*
 * Dresses the stage's single DroneFlight object as a drone and wires it into the game. The object
 * starts hidden under the game's point of origin and carries a body and a looping sound, with the
 * model and a trigger sphere as children. Both meshes are built in code, and their renderers are
 * handed to the drone's controls. The cameras are attached last, once the drone is complete.
 */
#include "stage/models/drone.h"

#include "engine/audio/audio.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/drone_flight.h"
#include "engine/scene/scene.h"
#include "game/boat/drone_controls.h"
#include "game/boat/pickup_sensor.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "stage/world/cameras.h"

namespace brinehold {

namespace {

constexpr float reach = 10;
constexpr float arm = 0.42f, rotor_height = 0.13f, rotor_radius = 0.27f;

MeshPtr airframe_mesh() {
    return make_mesh([](MeshBuilder& m) {
        m.color(0xf2f0e8).ellipsoid({0, 0, 0}, {0.17f, 0.1f, 0.3f}, 8);
        m.color(0xee7b22).box({0, 0.09f, 0}, {0.1f, 0.03f, 0.3f});
        m.color(0x1c2126).sphere({0, -0.11f, 0.2f}, 0.07f, 6);
        m.mirrored([&] {
            for (const float z : {-arm, arm}) {
                m.color(0x30363c).beam({0.08f, 0, z / 4}, {arm, 0.04f, z}, {0.05f, 0.035f});
                m.color(z > 0 ? 0xee7b22 : 0x30363c).cylinder({arm, 0, z}, {arm, rotor_height, z}, 0.045f, 6);
            }
            m.color(0x30363c).tube(
                {{0.1f, -0.05f, 0.12f}, {0.18f, -0.22f, 0.16f}, {0.18f, -0.22f, -0.16f}, {0.1f, -0.05f, -0.12f}},
                0.012f, 4);
        });
    });
}

/// The blur of the four propellers.
MeshPtr rotors_mesh() {
    return make_mesh([](MeshBuilder& m) {
        // The disc stands as far out in x as in z, so quarter turns of this one land on the other
        // three motors.
        m.two_sided([&] { m.radial(4, [&] { m.disc({arm, rotor_height, arm}, axis::up, rotor_radius); }); });
    });
}

}  // namespace

void build_drone(Stage& stage) {
    GameManager& game = stage.single<GameManager>();
    DroneFlight& flight = stage.single<DroneFlight>();
    game.drone_controller = flight;

    Object& drone = flight.object();
    drone.hide();
    drone.set_parent(game.point_of_origin);
    // Without gravity the body does not sink when nothing drives it.
    drone.add<Body>().use_gravity = false;

    Object& model = drone.add_child("model");
    // The scale sits on the child alone: the arms grow from 0.42 to 0.588, while the sensor beside
    // it keeps its reach of 10.
    model.set_local_scale(1.4f);
    flight.model = model;
    stage.single<drone_controls>().drone_renderers = {
        add_model(model, "airframe", airframe_mesh(), lit_material(Color::white, 0.5f)),
        add_model(model, "rotors", rotors_mesh(), transparent_material(Color::hex(0x20262b, 0.3f)))};

    Object& sensor = drone.add_child("reach");
    sensor.layer = stage.scene().layer("pickup");
    sensor.add<Collider>(SphereShape{reach}, Solidity::trigger);
    sensor.add<pickup_sensor_drone>();

    AudioSource& buzz = drone.add<AudioSource>();
    buzz.clip = resources().load<AudioClip>("loops", "drone");
    buzz.volume = 0.4f;
    buzz.loop = buzz.play_on_enable = true;

    attach_drone_cameras(stage.single<rig_camera>(), drone);
}

}  // namespace brinehold
