#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace brinehold {

/// A button of the tacklebox's quick menu. It pops out a second button, which does the deed.
class tacklebox_toggle : public Component {
public:
    bool popped = false;
    /// "pop" and "push".
    Ref<Animator> anim;
    Event<> toggle_event;

    void toggle();
    void toggle_center() { toggle_event(); }
};

}  // namespace brinehold
