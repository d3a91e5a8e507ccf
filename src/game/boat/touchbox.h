#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// A part of the screen in which a drag moves the camera.
class touchbox : public Component {
public:
    bool inside = false;

    void pointer_enter() { inside = true; }
    void pointer_exit() { inside = false; }
};

}  // namespace brinehold
