#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brinehold {

/// A rope that hangs from its object and keeps a body within its length. Disabling it stops the simulation and lets
/// the load go.
class Rope : public Component {
public:
    /// The body tied to the free end. Without one the rope hangs straight down.
    Ref<Body> load;
    /// If set, the rope hangs from here instead: exact even between physics steps.
    Ref<Object> top;
    /// If set, it is given the rope's points, in world space, every frame.
    Ref<LineRenderer> line;
    /// Metres. It may be changed at any time.
    float rest_length = 1;
    /// The load is turned so that this axis of its own points up the rope, and it faces as the top does.
    Vec3 load_axis = axis::up;

    /// The rest length, or more while the load is stretching it.
    float present_length() const { return rest_length + stretch_; }
    /// Mends it and stills the load, hanging straight down.
    void reset();
    /// Parts it near the top: the load falls free.
    void tear() { torn_ = true; }
    bool torn() const { return torn_; }
    /// From the top to the free end, sagging if it is slack.
    std::vector<Vec3> points() const;

    void on_enable() override;
    void on_disable() override;
    void on_late_update() override;

private:
    friend class Physics;
    const Object& hanger() const { return top ? *top : object(); }
    /// After the bodies have moved, pulls the load back within reach.
    void restrain(float dt);

    float stretch_ = 0;
    bool torn_ = false;
};

}  // namespace brinehold
