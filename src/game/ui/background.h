#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// What the menus stand in front of.
class background : public Component {
public:
    Ref<Image> image;

    void open() { show(); }
    void close() { hide(); }
};

}  // namespace brinehold
