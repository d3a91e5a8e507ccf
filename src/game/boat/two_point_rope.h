#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Somewhere to tie a `two_point_rope`.
class rope_point : public Component {
public:
    Ref<Object> end_pt;
    Ref<Body> root_rb;
};

/// A rope that is only drawn: straight, or sagging towards `sag_pt`.
class two_point_rope : public Component {
public:
    bool is_curved_line = false;
    Ref<LineRenderer> line;
    Ref<rope_point> root_controller, child_controller;
    Ref<Object> sag_pt;
    int bezier_vertex_count = 10;
    bool connected = false;
    /// From the root's end to the child's.
    Vec3 delta{0}, direction{0};
    float current_distance = 0;

    void on_update() override;
    void attach(rope_point& root, rope_point& child);
    /// It keeps the shape that it last had.
    void snap() { connected = false; }
};

}  // namespace brinehold
