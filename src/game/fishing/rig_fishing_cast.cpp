#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/floating_body.h"
#include "engine/scene/animator.h"
#include "engine/widgets/dials.h"
#include "game/boat/boat.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"
#include "game/save/save_manager.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

using namespace angling;

namespace {

/// The seconds in which the filtered input catches up with the sensor, and with a stick.
constexpr float tilt_lag = 0.24f, stick_lag = 0.12f;
/// Tipping the phone back counts for more than rolling it.
constexpr float tip_back_gain = 1.24f;
/// Degrees that the rod swings sideways, and back or forth, at the tilt's limit.
constexpr float rod_swing = 45, rod_lean = 50;
/// A sideways flick of `fastest_aim` sends the cast `widest_aim` degrees off.
constexpr float fastest_aim = 5, widest_aim = 50;
/// A slower flick does not cast.
constexpr float slowest_flick = 1;
/// The cast's impulse for each unit of a flick's speed, and of a stick's pull.
constexpr float flick_impulse = 16.18f, stick_impulse = 100;
/// The stick flips over, the lure leaves after the swing, and the stick stays over for the follow-through.
constexpr float swing_seconds = 0.125f, follow_through_seconds = 0.24f;
/// Metres that stay on the spool, and how far a lure that reaches that limit springs back.
constexpr float spool_reserve = 5, spring_back = 5;

Routine hold_stick(Ref<Joystick> stick, Vec2 handle_position, float seconds) {
    for (float left = seconds; left > 0; left -= GameManager::fixedDeltaTime) {
        stick->handle->position = handle_position;
        co_await physics_step;
    }
}

bool ready_to_cast() {
    if (spot().isEmpty || spot().trolling || !on_screen(menu_state::fishing_cast)) return false;
    return !spot().data_lure->holds(fishing_gear_type::hook) || !controls().bait_keys.empty();
}

}  // namespace

void rig_fishing::recalibrate() {
    initialAcceleration = input().acceleration();
    // The filtered input counts from the neutral attitude, so this puts the rod at rest. A stick is not affected.
    if (SaveManager::instance->gyro_enabled) currentAcceleration = Vec3{0};
}

Routine rig_fishing::reset_gyro_routine() {
    co_await wait_seconds(1);
    recalibrate();
}

void rig_fishing::filter_input() {
    const SaveManager& player = *SaveManager::instance;
    const float dt = GameManager::deltaTime;
    const Vec3 prev_acceleration = currentAcceleration;
    if (player.gyro_enabled) {
        currentAcceleration = lerp(prev_acceleration, input().acceleration() - initialAcceleration, dt / tilt_lag);
        forward_tilt = -player.sensitivity * currentAcceleration.x;
        side_tilt = player.sensitivity * currentAcceleration.z * tip_back_gain;
    } else {
        Vec2 push{0};
        if (on_screen(menu_state::fishing_reel) || on_screen(menu_state::fishing_cast)) {
            joystick = on_screen(menu_state::fishing_reel) ? controls().joystick_tilt : controls().joystick_cast;
            push = joystick->value();
        }
        currentAcceleration = lerp(prev_acceleration, Vec3{push.x, 0, -push.y}, dt / stick_lag);
        forward_tilt = -player.sensitivity * currentAcceleration.x * tilt_limit;
        side_tilt = player.sensitivity * currentAcceleration.z * tilt_limit;
    }
    accelerometer_speed = dt > 0 ? (currentAcceleration - prev_acceleration) / dt : Vec3{0};
}

void rig_fishing::pose_rod() {
    forward_tilt = std::clamp(forward_tilt, -tilt_limit, tilt_limit);
    side_tilt = std::clamp(side_tilt, -tilt_limit, tilt_limit);
    pivot->set_local_euler({forward_tilt * -rod_swing / tilt_limit, 90,
                            SaveManager::instance->starting_angle + side_tilt * -rod_lean / tilt_limit});
}

void rig_fishing::aim_cast() {
    Vec3 angles = lure_starting_position->local_euler();
    angles.y = std::clamp(accelerometer_speed.x / fastest_aim, -1.0f, 1.0f) * widest_aim;
    lure_starting_position->set_local_euler(angles);
}

void rig_fishing::cast_release() {
    if (casting || touch_cast_.running() || !ready_to_cast()) return;
    if (SaveManager::instance->gyro_enabled) {
        if (glm::length(accelerometer_speed) > slowest_flick) cast();
    } else if (controls().joystick_cast->value().y < 0) {
        touch_cast_ = start_routine(touch_cast_routine());
    }
}

Routine rig_fishing::touch_cast_routine() {
    const Ref<Joystick> stick = controls().joystick_cast;
    const Vec2 mirror = -stick->handle->position;
    joystick_direction = -stick->value();
    co_await hold_stick(stick, mirror, swing_seconds);
    // Another finger may have left the screen or the spot during the swing.
    if (!ready_to_cast()) co_return;
    cast();
    co_await hold_stick(stick, mirror, follow_through_seconds);
}

void rig_fishing::cast() {
    // A reset that is still under way would end the flight with the lure in the air and no controls on the screen.
    rope_reset_.stop();
    controls().cast->hide();
    controls().reel->hide();
    spot().pop_reel();
    play("fx_cast");
    audio_cast->play();
    if (AudioManager::instance->loop_buffer) AudioManager::instance->loop_buffer->pitch = 1;
    tension_controller->play("cast");

    bezier_line->show();
    GameManager::instance->rope_fishing->hide();
    rb_lure_static->hide();
    Object& thrown = rb_lure_active->object();
    thrown.set_position(rb_lure_static->object().position());
    thrown.set_rotation(rb_lure_static->object().rotation());
    look_at->set_position(thrown.position());
    watch_lure(true);

    water_object_lure_active->touching_water = false;
    thrown.show();
    rb_lure_active->angular_velocity = Vec3{0};
    rb_lure_active->velocity = GameManager::instance->current_boat->rb->velocity;
    const bool by_tilt = SaveManager::instance->gyro_enabled;
    const float effort =
        by_tilt ? flick_impulse * glm::length(accelerometer_speed) : stick_impulse * glm::length(joystick_direction);
    rb_lure_active->add_impulse_at(lure_firing_direction->right() * effort * casting_power, lure_pt->position());
    if (!by_tilt) controls().joystick_tilt->set_value(Vec2{0});
    casting = true;
}

void rig_fishing::follow_flight() {
    Object& thrown = rb_lure_active->object();
    tension_controller->set_float("cast", std::max((thrown.position().y - 20) / 10, 0.0f));

    const Vec3 tip = end_pt->position();
    distance = glm::distance(lure_pt->position(), tip);
    if (distance > line_total_length - spool_reserve) {
        distance = line_total_length - spool_reserve;
        Vec3 checked = tip + normalized(thrown.position() - tip) * (distance - spring_back);
        checked.y = std::min(checked.y, thrown.position().y);
        thrown.set_position(checked);
    }

    if (!water_object_lure_active->point_in_water(thrown.position())) return;
    audio_cast->stop();
    play("fx_lure");
    tension_controller->play("land");
    rb_lure_active->velocity = Vec3{0};
    activate_reeling();
}

void rig_fishing::activate_reeling() {
    if (!casting) return;
    casting = false;
    ui_hud::instance->switch_menu(menu_state::fishing_reel);
    lure_trigger->show();
    spot().push_reel();
    distance = glm::distance(lure_trigger->position(), lure_pt->position());
}

}  // namespace brinehold
