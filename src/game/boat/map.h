#pragma once

#include <optional>

#include "engine/graphics/light.h"
#include "engine/graphics/sky.h"
#include "engine/graphics/virtual_camera.h"

namespace brinehold {

/// The overhead camera of the map screens: a cursor on the sea that a drag pans, seen from a height that zooms.
class map : public Component {
public:
    static constexpr int no_finger = -100;
    /// Metres from zero that the cursor may be dragged.
    static constexpr float pan_limit = 65000;

    /// 0 is near and 1 is far.
    float zoom = 0, zoom_target = 0;
    // Each pair is the value at zoom 0 and at zoom 1.
    float near_clip_min = 0, near_clip_max = 0;
    float far_clip_min = 0, far_clip_max = 0;
    float y_min = 0, y_max = 0;
    float z_min = 0, z_max = 0;
    /// Metres for a drag across the whole screen.
    float pan_speed_min = 0, pan_speed_max = 0;
    Vec3 y_offset{0};

    Ref<Object> cursor;
    /// Holds the yaw that the cursor turns to.
    Ref<Object> cursor_rotation_target;
    Ref<FollowCamera> vcam_overhead;
    Ref<Camera> camera_map;
    Ref<Sky> sky_dome;
    Ref<Light> sun;
    /// The cursor eases more slowly, and drags are ignored.
    bool tracking = false;

    Vec2 last_position{0};
    int panFingerId = no_finger;
    /// Where the cursor is going.
    Vec3 target_position{0};
    /// Where the chart opens the next time, in place of over what the world's camera follows.
    std::optional<Vec3> opening_place;
    float calculated_pan_speed = 0;

    void on_update() override;
    void on_physics_step() override;

    void snap(Vec3 pos);
    void handle_touch();
    void handle_mouse();
    /// Moves the chart along with a finger that is now at that pixel.
    void PanCamera(Vec2 new_position);

private:
    float at_zoom(float nearest, float farthest) const { return nearest + (farthest - nearest) * zoom; }
};

}  // namespace brinehold
