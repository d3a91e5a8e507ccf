#pragma once

#include "engine/scene/component.h"

namespace brinehold {

/// On the cast lure: a flight that strikes something solid ends there.
class lure : public Component {
public:
    static constexpr const char* tag = "lure";

    void on_collision_enter(Collider& other) override;
};

/// On the volume at the boat that takes a returning lure back.
class lure_trigger : public Component {
public:
    void on_trigger_stay(Collider& other) override;
};

}  // namespace brinehold
