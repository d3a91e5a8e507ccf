#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class boat_point;

/// The trigger off a berth that offers to dock the current boat.
class sensor_dock : public Component {
public:
    Ref<brinehold::boat_point> boat_point;
    /// What the player steers for.
    Ref<MeshRenderer> mesh_renderer;
    /// The boat inside it.
    Ref<brinehold::boat> boat;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_disable() override;

    void reset();
    void turn_on() { show(); }
    void turn_off() { hide(); }
};

}  // namespace brinehold
