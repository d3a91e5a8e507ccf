/*
 * Eases a body towards the velocity and yaw rate that eight feeds ask for, once every physics
 * step. With gravity off and all feeds at zero the target is rest, which gives the hover. The tilt
 * is for show: it turns a child model each frame and leaves the body level.
 */
#include "engine/physics/drone_flight.h"

#include "engine/physics/body.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

/// The share of the gap to the wanted speed that is closed a second.
constexpr float response = 1.8f, turn_response = 6, tilt_response = 5;

}  // namespace

void DroneFlight::on_create() {
    // Used unchecked from here on, so the object must already have its body.
    body_ = object().get<Body>();
    body_->use_gravity = false;
    body_->constraints = freeze::pitch | freeze::roll;
}

void DroneFlight::on_enable() {
    forward = backward = leftward = rightward = upward = downward = rotate_left = rotate_right = 0;
    body_->stop();
}

void DroneFlight::on_physics_step() {
    const float dt = Scene::physics_step_seconds;
    // Limits the length to 1: full forward and right give about 0.71 each, so diagonals are no
    // faster, while gentler feeds pass unchanged.
    const Vec3 level = move_towards(Vec3{0}, {rightward - leftward, 0, forward - backward}, 1);
    const Vec3 wanted = object().rotation() * level * top_speed + axis::up * ((upward - downward) * climb_speed);
    body_->velocity = lerp(body_->velocity, wanted, response * dt);
    body_->angular_velocity.y =
        lerp(body_->angular_velocity.y, radians(turn_rate) * (rotate_right - rotate_left), turn_response * dt);
}

void DroneFlight::on_update() {
    if (!model) return;
    const Quat tilt = from_euler(Vec3{forward - backward, 0, leftward - rightward} * max_tilt);
    model->set_local_rotation(lerp(model->local_rotation(), tilt, tilt_response * scene().frame_time()));
}

}  // namespace brinehold
