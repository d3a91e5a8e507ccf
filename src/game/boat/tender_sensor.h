#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// A trigger round a tender that offers to take over the catch of a boat alongside.
class tender_sensor : public Component {
public:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_disable() override;
};

}  // namespace brinehold
