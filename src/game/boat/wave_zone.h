#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// A trigger that calms the sea inside a harbour.
class wave_zone : public Component {
public:
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
};

}  // namespace brinehold
