#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class touchbox;

/// The HUD of the camera drone.
class drone_controls : public Component {
public:
    Ref<brinehold::touchbox> touchbox;
    Ref<Object> camera_pan_hitbox;
    Refs<MeshRenderer> drone_renderers;
    Ref<Object> treasure_prompt;

    void on_physics_step() override;

    void load_metadata();
    /// Ahead, astern and sideways.
    void set_left_stick(Vec2 stick);
    /// Climb and turn.
    void set_right_stick(Vec2 stick);
    void make_drone_visible();
    void make_drone_invisible();
    void toggle_chest();
};

}  // namespace brinehold
