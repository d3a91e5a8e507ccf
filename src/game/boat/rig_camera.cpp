/*
 * Moves the camera rig after its target, eases the zoom and lays it out over the orbit rings and
 * the follow offset, and shifts the world when the target strays far from zero. on_start() has to
 * run first, because the zoom uses the differences that it derives from the two ends of the range.
 * Each update follows the target before it handles input and zoom, and the shift waits for the
 * late update.
 */
#include "game/boat/rig_camera.h"

#include <algorithm>
#include <cmath>

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/screenshot.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

// The share of a gap that is closed in a second.
constexpr float follow_rate = 6.18f, zoom_rate = 6.18f, ring_rate = 3.18f;
constexpr float arrival_distance = 0.0001f, zoom_tolerance = 0.00001f;
constexpr float zoom_per_pixel = 0.001618f;
constexpr std::size_t screenshot_fingers = 5;
constexpr float seconds_of_cuts_after_a_warp = 0.1f;

/// `a` + `b` x `share`, for each of the six numbers.
vcam_orbit add_scaled(const vcam_orbit& a, const vcam_orbit& b, float share) {
    return {a.top_rig_height + b.top_rig_height * share,       a.top_rig_radius + b.top_rig_radius * share,
            a.middle_rig_height + b.middle_rig_height * share, a.middle_rig_radius + b.middle_rig_radius * share,
            a.bottom_rig_height + b.bottom_rig_height * share, a.bottom_rig_radius + b.bottom_rig_radius * share};
}

/// Whether the value had any way to go.
bool ease_zoom_value(float& value, float goal, float dt) {
    if (value == goal) return false;
    value = lerp(value, goal, zoom_rate * dt);
    // Landing exactly on the goal lets the next call return false, which ends the work in
    // ease_zoom(). A lerp that closes a share of the gap would only creep closer.
    if (std::abs(goal - value) <= zoom_tolerance) value = goal;
    return true;
}

void ease_ring(OrbitCamera::Ring& ring, float height, float radius, float share) {
    ring = {lerp(ring.height, height, share), lerp(ring.radius, radius, share)};
}

}  // namespace

void rig_camera::on_start() {
    graphics().axis_provider = [rig = Ref(this)](const std::string& name) {
        return rig->HandleAxisInputDelegate(name);
    };
    follow_body = vcam_follow;
    delta_follow = max_follow - min_follow;
    // A share of -1 turns the sum into the difference, maximum minus minimum.
    delta_zoom = add_scaled(max_zoom_profile, min_zoom_profile, -1);
}

void rig_camera::on_update() {
    const float dt = GameManager::deltaTime;
    follow_target(dt);
    ease_waves(dt);
    read_pinch();
    ease_zoom(dt);
    pan(dt);
}

void rig_camera::track(Ref<Object> t) {
    target = t;
    lerping = false;
    vcam_follow->look_at = vcam_follow->follow = t;
}

// Only the rig itself glides. The follow camera keeps the object that track() last gave it.
void rig_camera::lerp(Ref<Object> t) {
    target = t;
    lerping = true;
}

void rig_camera::follow_target(float dt) {
    if (!target) return;
    const Vec3 goal = target->position();
    // The qualifier is needed because the member lerp() hides the free function. At 60 frames a
    // second the share is 6.18 / 60, about 0.103, so a gap of 10 m shrinks by about 1 m in a
    // frame.
    const Vec3 eased = brinehold::lerp(object().position(), goal, follow_rate * dt);
    if (glm::distance(eased, goal) < arrival_distance) lerping = false;
    object().set_position(lerping ? eased : goal);
}

// The player's zoom is squeezed into what the floor leaves. With a floor of 0.3 the range is 0.7,
// so a zoom of 0.5 ends at 0.3 + 0.35 = 0.65, and a full zoom still ends at 1.
void rig_camera::orbit_target(float zoom_floor) {
    zoom_min_target = zoom_floor;
    zoom_delta = 1 - zoom_floor;
}

void rig_camera::orbit_snap(float zoom_floor) {
    orbit_target(zoom_floor);
    zoom_minimum = zoom_floor;
}

void rig_camera::take_berth_view() {
    vcam_freelook->horizontal.value = berth_view.x;
    vcam_freelook->vertical.value = berth_view.y;
}

void rig_camera::read_pinch() {
    const std::vector<Touch>& touches = input().touches();
    float closed_by = -input().wheel_pinch();
    if (touches.size() == 2) {
        const Touch &first = touches[0], &second = touches[1];
        // The earlier distance minus the present one: fingers that close from 300 to 200 pixels
        // give 100, which raises the zoom by about 0.16. Two touches replace the wheel's value.
        closed_by = glm::distance(first.position - first.delta, second.position - second.delta) -
                    glm::distance(first.position, second.position);
    }
    zoom_target = clamp01(zoom_target + closed_by * zoom_per_pixel);

    if (touches.size() != screenshot_fingers || !SaveManager::instance->screenshot_mode) return;
    const menu_state screen = ui_hud::instance->menu_state;
    if ((screen == menu_state::boat || screen == menu_state::dock) && touches.back().phase == TouchPhase::ended)
        ui_hud::instance->screenshot->toggle_screenshot();
}

void rig_camera::ease_zoom(float dt) {
    // Both calls are made before the test, since || would skip the second whenever the first had
    // moved.
    const bool floor_moved = ease_zoom_value(zoom_minimum, zoom_min_target, dt);
    const bool zoom_moved = ease_zoom_value(zoom_magnitude, zoom_target, dt);
    if (floor_moved || zoom_moved) apply_zoom(dt);
}

void rig_camera::apply_zoom(float dt) {
    zoom_modifier = zoom_minimum + zoom_delta * zoom_magnitude;
    const vcam_orbit goal = add_scaled(min_zoom_profile, delta_zoom, zoom_modifier);
    auto& [top, middle, bottom] = vcam_freelook->rings;
    // The rings ease towards their goal a second time, while the follow offset takes the already
    // eased zoom directly.
    ease_ring(top, goal.top_rig_height, goal.top_rig_radius, ring_rate * dt);
    ease_ring(middle, goal.middle_rig_height, goal.middle_rig_radius, ring_rate * dt);
    ease_ring(bottom, goal.bottom_rig_height, goal.bottom_rig_radius, ring_rate * dt);
    follow_body->follow_offset = min_follow + delta_follow * zoom_modifier;
}

Vec3 rig_camera::get_world_position() const {
    return GameManager::instance->point_of_origin->position() + object().position();
}

void rig_camera::on_late_update() {
    if (!target) return;
    const Vec3 place = target->position();
    // Either axis alone is enough, and height does not count.
    if (std::abs(place.x) >= warp_distance || std::abs(place.z) >= warp_distance) warp();
}

void rig_camera::warp() {
    // With no blend time the cameras cut, instead of gliding across the shift.
    cam->blend_time = 0;
    DataManager& data = *DataManager::instance;
    data.reset_terrain_objects();
    data.pack_boats();

    Object& origin = *GameManager::instance->point_of_origin;
    // A target at (1000, 3, -20) with the origin at height 0 gives (-1000, 0, 20). The target's
    // height is left out, and the origin's own height returns to 0. The boats have to be packed
    // before this move and unpacked after it.
    const Vec3 shift{-target->position().x, -origin.position().y, -target->position().z};
    origin.set_position(origin.position() + shift);
    // The rig has already followed its target this frame, and the free-look camera is about to follow the rig.
    object().set_position(object().position() + shift);

    data.unpack_boats();
    const menu_state screen = ui_hud::instance->menu_state;
    if (screen == menu_state::boat || screen == menu_state::drone) start_routine(camera_warp_routine());
}

Routine rig_camera::camera_warp_routine() {
    cam->blend_time = 0;
    co_await wait_seconds(seconds_of_cuts_after_a_warp);
    cam->blend_time = usual_blend_time;
}

}  // namespace brinehold
