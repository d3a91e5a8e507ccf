/*
 * Turns two sticks into the drone's one-way flight inputs, holds its height within limits on each
 * physics step, and switches its meshes on and off. The sticks and the height limit act on the
 * shared `drone_controller`, which must be there before they are used.
 */
#include "game/boat/drone_controls.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/drone_flight.h"
#include "game/boat/boat.h"
#include "game/boat/bonus_chest.h"
#include "game/core/game_manager.h"

namespace brinehold {

namespace {

// A push of exactly this much still gives 0. Above it the value passes unscaled, so 0.02 stays
// 0.02.
constexpr float dead_zone = 0.01f;
constexpr float lowest_flight = 3, highest_flight = 45;

/// How far a stick is pushed one way.
float push(float stick_axis) { return stick_axis > dead_zone ? stick_axis : 0; }

}  // namespace

void drone_controls::load_metadata() {
    const GameManager& game = *GameManager::instance;
    treasure_prompt->hide();
    // Takes only the boat's yaw, so the drone starts level even when the boat is pitched or
    // rolled.
    game.drone_controller->object().set_euler({0, game.current_boat->object().euler().y, 0});
}

void drone_controls::set_left_stick(Vec2 stick) {
    DroneFlight& drone = *GameManager::instance->drone_controller;
    // Each axis feeds two opposite inputs, at most one of them above zero: a y of -0.5 gives
    // forward 0 and backward 0.5. All four are written on each call, so a centred stick clears the
    // last push.
    drone.forward = push(stick.y);
    drone.backward = push(-stick.y);
    drone.rightward = push(stick.x);
    drone.leftward = push(-stick.x);
}

void drone_controls::set_right_stick(Vec2 stick) {
    DroneFlight& drone = *GameManager::instance->drone_controller;
    drone.upward = push(stick.y);
    drone.downward = push(-stick.y);
    drone.rotate_right = push(stick.x);
    drone.rotate_left = push(-stick.x);
}

void drone_controls::on_physics_step() {
    Object& drone = GameManager::instance->drone_controller->object();
    const Vec3 place = drone.position();
    const float height = std::clamp(place.y, lowest_flight, highest_flight);
    // A drone at height 2 is put back at 3 with x and z kept; within the limits its position is
    // not written.
    if (height != place.y) drone.set_position({place.x, height, place.z});
}

void drone_controls::make_drone_visible() {
    for (Ref<MeshRenderer> part : drone_renderers) part->set_enabled(true);
}

void drone_controls::make_drone_invisible() {
    for (Ref<MeshRenderer> part : drone_renderers) part->set_enabled(false);
}

void drone_controls::toggle_chest() {
    treasure_prompt->hide();
    claim_bonus_chest();
}

}  // namespace brinehold
