/*
 * Switches the rig between its four camera modes and turns drags into camera movement. A change of
 * mode goes through update_camera_mode(), which hides the old cameras before it shows the new ones
 * and the touch areas that belong to them. In free-look mode drags leave here as axis values
 * through HandleAxisInputDelegate(). In the first-person and side modes pan() turns the mounts on
 * the boat and the drone camera together, so both keep the same angles.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/drone_controls.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/game_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

// Indexed by the camera mode, so the order has to match the constants in camera_mode.
constexpr std::array<const char*, camera_mode::count> mode_labels{"Follow Camera", "Freelook Camera",
                                                                  "First Person Camera", "Side Camera"};
constexpr const char *across_axis = "Mouse X", *upward_axis = "Mouse Y";
constexpr float mouse_pixels_per_unit = 10;
constexpr float pan_degrees_per_pixel = 0.1618f, steepest_pan = 55, pan_rate = 16;

bool on_a_phone() { return GameManager::platform != PlatformKind::desktop; }

/// The boat's mount and the shared drone camera of the first-person or the side mode; nothing in the others.
std::vector<Object*> mounts_of(const rig_camera& rig, int mode) {
    const Ref<boat> aboard = GameManager::instance->current_boat;
    if (aboard && mode == camera_mode::first_person)
        return {&*aboard->vcam_first_person, &rig.vcam_first_person_drone->object()};
    if (aboard && mode == camera_mode::side)
        return {&*aboard->vcam_third_person, &rig.vcam_third_person_drone->object()};
    // This is also the answer when there is no current boat, so callers need no check of their
    // own.
    return {};
}

void show_orbit_areas(bool shown) {
    ui_hud::instance->boat_controls->touchbox->set_shown(shown);
    ui_hud::instance->drone_controls->touchbox->set_shown(shown);
}

void show_pan_areas(bool shown) {
    ui_hud::instance->boat_controls->camera_pan_touchbox->set_shown(shown);
    ui_hud::instance->drone_controls->camera_pan_hitbox->set_shown(shown);
}

}  // namespace

void rig_camera::toggle_camera_mode() {
    // Wraps round: after side, (3 + 1) % 4 gives follow again.
    camera_index = (camera_index + 1) % camera_mode::count;
    update_camera_mode();
    ui_hud::instance->overlay->fade(mode_labels.at(std::size_t(camera_index)));
    if (const Ref<boat> aboard = GameManager::instance->current_boat) aboard->update_avatar_position();
}

void rig_camera::update_camera_mode() {
    disable();
    // They may be on a boat that the player has since left.
    for (Ref<Object> mount : std::exchange(shown_mounts_, {}))
        if (mount) mount->hide();
    show_orbit_areas(camera_index == camera_mode::freelook);
    show_pan_areas(false);
    // A hold begun in the old mode must not go on turning the new one.
    panning = false;

    if (camera_index == camera_mode::follow) vcam_follow->show();
    if (camera_index == camera_mode::freelook) vcam_freelook->show();
    const std::vector<Object*> mounts = mounts_of(*this, camera_index);
    if (mounts.empty()) return;
    for (Object* mount : mounts) {
        shown_mounts_.emplace_back(mount);
        mount->show();
        mount->set_local_euler(Vec3{0});
    }
    // Target and eased angles are cleared together with the mounts, or pan() would swing the new
    // view back to the old angles.
    camera_rotation = camera_rotation_target = Vec3{0};
    show_pan_areas(true);
}

void rig_camera::disable() {
    vcam_freelook->hide();
    vcam_follow->hide();
}

void rig_camera::register_touchbox(Ref<brinehold::touchbox> box) {
    // Clearing the flag means that a new box does not pass on drags because of an earlier touch. A
    // null box is allowed, and the axes then read 0.
    if (box) box->inside = false;
    touchbox = box;
}

// These are the two names that the input handlers accept; handle_touch() logs an error for others.
void rig_camera::enable_orbit_cam() {
    vcam_freelook->horizontal.name = across_axis;
    vcam_freelook->vertical.name = upward_axis;
}

void rig_camera::disable_orbit_cam() {
    vcam_freelook->horizontal.name.clear();
    vcam_freelook->vertical.name.clear();
}

void rig_camera::touch_pan_hold() {
    panning = true;
    // Starts the drag from here, so that its first step is not a jump from where the last one
    // ended.
    prev_position = input().pointer_position();
}

void rig_camera::pan(float dt) {
    if (panning && !input().touches().empty()) {
        const Vec2 mouse = input().pointer_position();
        const Vec2 step = on_a_phone() ? input().touches().front().delta : std::exchange(prev_position, mouse) - mouse;
        // A vertical drag turns about x and a horizontal one about y: 100 pixels make 16.18
        // degrees. Only the tilt is limited, to 55 degrees either way.
        camera_rotation_target += Vec3{step.y, step.x, 0} * pan_degrees_per_pixel;
        camera_rotation_target.x = std::clamp(camera_rotation_target.x, -steepest_pan, steepest_pan);
    }
    // Runs without a hold too, so the view glides on to its target after the finger lifts.
    camera_rotation = brinehold::lerp(camera_rotation, camera_rotation_target, pan_rate * dt);
    for (Object* mount : mounts_of(*this, camera_index)) mount->set_local_euler(camera_rotation);
}

float rig_camera::HandleAxisInputDelegate(const std::string& axisName) {
    if (!touchbox || !touchbox->inside) return 0;
    return on_a_phone() ? handle_touch(axisName) : handle_both(axisName);
}

float rig_camera::handle_touch(const std::string& axisName) const {
    if (axisName != across_axis && axisName != upward_axis) {
        log_error(fmt::format("Input <{}> not recognyzed.", axisName));
        return 0;
    }
    // Exactly one finger may orbit, which leaves two-finger pinches to the zoom.
    if (input().touches().size() != 1) return 0;
    const Vec2 delta = input().touches().front().delta;
    // At the default sensitivity of 10, a drag of 25 pixels gives 2.5.
    return axisName == across_axis ? delta.x / TouchSensitivity_x : delta.y / TouchSensitivity_y;
}

float rig_camera::handle_mouse(const std::string& axisName) const {
    const std::vector<Touch>& touches = input().touches();
    // The mouse is taken to be the touch that lies exactly at the pointer's position and for which
    // over() is false.
    const auto mouse = std::find_if(touches.begin(), touches.end(), [](const Touch& touch) {
        return touch.position == input().pointer_position() && !touch.over();
    });
    if (mouse == touches.end()) return 0;
    if (axisName == across_axis) return mouse->delta.x / mouse_pixels_per_unit;
    if (axisName == upward_axis) return mouse->delta.y / mouse_pixels_per_unit;
    log_error(fmt::format("Input <{}> not recognized.", axisName));
    return 0;
}

float rig_camera::handle_both(const std::string& axisName) const {
    const float touched = handle_touch(axisName);
    // The mouse is asked only when touch gives 0, so the two are not added up.
    return touched != 0 ? touched : handle_mouse(axisName);
}

}  // namespace brinehold
