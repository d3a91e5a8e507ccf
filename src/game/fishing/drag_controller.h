#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brinehold {

struct Pointer;

/// The dial that sets the reel's drag. It turns freely, or between 6 or 8 detents, as the installed reel does.
class drag_controller : public Component {
public:
    Ref<Rect> rt;
    /// The three faces, filled radially.
    Ref<Image> circle, circle_6, circle_8;
    /// The detents' fills, ascending.
    std::vector<float> drag_table_6, drag_table_8;
    /// The installed reel's break tension, in pounds.
    float drag_value = 0;
    /// The setting, 0..1. Each dial keeps its own.
    float fill_value = 0;
    float prev_fill_value = 0;
    bool hold = false;
    int finger_id = 0;

    void load_metadata();
    /// Snaps the setting to a detent, draws it and sets the rig's drag.
    void update_fill_value(bool sound_enabled);
    void hold_down(const Pointer& finger);
    void hold_up(const Pointer& finger);

    void on_update() override;
};

}  // namespace brinehold
