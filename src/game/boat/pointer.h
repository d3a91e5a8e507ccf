#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// A line from a widget to a point in the world.
class pointer : public Component {
public:
    /// The rectangle in whose space the line is drawn.
    Ref<Rect> rt;
    /// Its second point follows the target.
    Ref<WidgetLine> line;
    Ref<Rect> circle;
    Ref<Object> target;
    /// The target on the screen, in pixels.
    Vec2 position{0};
    /// Without one it points at the chart.
    Ref<Camera> cam_override;

    void on_update() override;
    void set_target(Ref<Object> point) { target = point; }
};

}  // namespace brinehold
