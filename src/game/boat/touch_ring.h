#pragma once

#include "engine/scene/object.h"

namespace brinehold {

struct Pointer;

/// A thumb stick that appears where a finger lands and goes when it lifts.
class touch_ring : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Rect> rt;
    int finger_id = 0;
    bool reset_on_touch_up = true;

    void on_update() override;
    void on_disable() override;
    void register_touch(const Pointer& finger);
};

}  // namespace brinehold
