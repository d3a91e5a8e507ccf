#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class pin;

/// The beacon that marks a chart waypoint out at sea.
class waypoint : public Component {
public:
    int index = 0;
    Ref<brinehold::pin> pin;
    Color color;
    /// Has a material of its own.
    Ref<MeshRenderer> mesh_renderer;
    /// From the camera's target to the pin.
    Vec3 delta{0};
    /// A distant beacon is drawn nearer, so that it stays in sight.
    bool tracking = false;

    void on_update() override;
    void set_color(Color tint);
};

}  // namespace brinehold
