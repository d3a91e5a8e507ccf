#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class fish;

/// Carries a species' model through the aquarium.
class aquarium_fish : public Component {
public:
    /// Gliding towards `target`.
    bool tracking = false;
    Ref<Object> target;
    /// Hides itself on arrival.
    bool turn_off = false;
    Ref<brinehold::fish> fish;

    void set_target(Object& destination, bool hide_on_arrival);
    void on_update() override;
};

}  // namespace brinehold
