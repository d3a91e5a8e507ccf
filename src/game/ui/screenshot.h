#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class touchbox;

/// The view with the HUD put away.
class screenshot : public Component {
public:
    Ref<Object> content;
    Ref<brinehold::touchbox> touchbox;

    /// Enters the mode, or leaves it.
    void toggle_screenshot();
};

}  // namespace brinehold
