#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// Slides a repeating strip of bearings past as its target turns.
class compass : public Component {
public:
    Ref<Image> image;
    Ref<Object> target;

    void on_update() override;
};

}  // namespace brinehold
