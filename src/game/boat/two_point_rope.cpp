#include "game/boat/two_point_rope.h"

#include "engine/graphics/line_renderer.h"

namespace brinehold {

namespace {

/// A sagging rope is drawn this much wider at its far end for each metre of its span.
constexpr float end_width_per_metre = 0.1f / 35;

}  // namespace

void two_point_rope::attach(rope_point& root, rope_point& child) {
    connected = true;
    root_controller = root;
    child_controller = child;
}

void two_point_rope::on_update() {
    if (!connected) return;
    const Vec3 from = root_controller->end_pt->position(), to = child_controller->end_pt->position();
    delta = to - from;
    current_distance = length(delta);
    direction = normalized(delta);
    if (!is_curved_line) {
        line->points = {from, to};
        return;
    }

    const Vec3 sag = sag_pt->position();
    for (int i = 0; i <= bezier_vertex_count; ++i) {
        const float t = float(i) / float(bezier_vertex_count);
        line->set_point(i, lerp(lerp(from, sag, t), lerp(sag, to, t), t));
    }
    line->end_width = current_distance * end_width_per_metre;
}

}  // namespace brinehold
