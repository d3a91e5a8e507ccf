/*
 * Pans and zooms the chart's camera. Updates turn input into goals, `target_position` and
 * `zoom_target`, and physics steps ease the cursor and `zoom` towards them. Height, distance, clip
 * planes and pan speed are all read off the eased `zoom`. `snap` skips the easing for the cursor.
 */
#include "game/boat/map.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/boat/touchbox.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"

namespace brinehold {
namespace {

// The share of a gap that is closed in a second.
constexpr float turn_rate = 6.18f, zoom_rate = 6.18f, tracking_rate = 16.18f, glide_rate = 32;
constexpr float zoom_per_pixel = 0.001618f;

}  // namespace

void map::snap(Vec3 pos) {
    // Cursor and goal are set together; otherwise the next physics step would pull the cursor back
    // towards the old goal.
    cursor->set_position(pos);
    target_position = pos;
}

void map::on_update() {
    cursor->set_rotation(
        lerp(cursor->rotation(), cursor_rotation_target->rotation(), turn_rate * GameManager::deltaTime));
    // Has to precede the input handling below, since `PanCamera` multiplies the drag by it.
    calculated_pan_speed = at_zoom(pan_speed_min, pan_speed_max);
    vcam_overhead->follow_offset.y = at_zoom(y_min, y_max);
    vcam_overhead->follow_offset.z = at_zoom(z_min, z_max);
    // The mouse wheel stands in for the zoom buttons.
    zoom_target = clamp01(zoom_target - input().wheel_pinch() * zoom_per_pixel);

    if (!ui_hud::instance->map_menu->touchbox->inside || tracking) {
        // Forgetting the finger means that a touch must begin anew inside the box before it pans.
        // Keeping `last_position` up to date spares the chart a jump when dragging resumes.
        panFingerId = no_finger;
        last_position = input().pointer_position();
    } else if (GameManager::platform == PlatformKind::desktop) {
        handle_mouse();
    } else {
        handle_touch();
    }
    sky_dome->object().set_position(cursor->position());
}

void map::on_physics_step() {
    constexpr float dt = Scene::physics_step_seconds;
    zoom = lerp(zoom, zoom_target, zoom_rate * dt);
    vcam_overhead->follow_offset.y = at_zoom(y_min, y_max);
    vcam_overhead->lens.near_clip = at_zoom(near_clip_min, near_clip_max);
    camera_map->lens.far_clip = at_zoom(far_clip_min, far_clip_max);
    // `y_offset` is added here and not stored in the goal, so it does not build up from step to
    // step.
    cursor->set_position(
        lerp(cursor->position(), target_position + y_offset, (tracking ? tracking_rate : glide_rate) * dt));
}

void map::handle_touch() {
    if (input().touches().size() != 1) return;
    const Touch& touch = input().touches().front();
    if (touch.phase == TouchPhase::began) {
        last_position = touch.position;
        panFingerId = touch.finger_id;
    } else if (touch.phase == TouchPhase::moved && touch.finger_id == panFingerId) {
        PanCamera(touch.position);
    }
}

void map::handle_mouse() {
    if (input().touches().empty()) return;
    const Touch& mouse = input().touches().front();
    if (mouse.phase == TouchPhase::began)
        last_position = mouse.position;
    else
        PanCamera(mouse.position);
}

void map::PanCamera(Vec2 new_position) {
    const Vec2 dragged = camera_map->screen_to_viewport(new_position - last_position);
    // The goal moves against the drag, so the chart goes along with the finger. At a pan speed of
    // 4000, a drag over a quarter of the screen's width moves it 1000 metres.
    target_position -= (cursor->right() * dragged.x + cursor->forward() * dragged.y) * calculated_pan_speed;
    // Each axis is limited by itself, so the area is a square and a drag along its edge still
    // slides.
    target_position.x = std::clamp(target_position.x, -pan_limit, pan_limit);
    target_position.z = std::clamp(target_position.z, -pan_limit, pan_limit);
    last_position = new_position;
}

}  // namespace brinehold
