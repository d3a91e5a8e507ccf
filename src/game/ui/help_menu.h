#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// The guide's slides. It opens at the one that was last read.
class help_menu : public Component {
public:
    int index = 0;
    Refs<Object> slides;
    Ref<Object> arrow_left, arrow_right;

    void load_metadata();
    void toggle_left();
    void toggle_right();
};

}  // namespace brinehold
