#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class pin;

/// A trigger that discovers a landmark, a lighthouse or a region when the player drives through it.
class discovery_sensor : public Component {
public:
    Ref<brinehold::pin> pin;

    void on_trigger_stay(Collider& other) override;
};

}  // namespace brinehold
