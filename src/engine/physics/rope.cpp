#include "engine/physics/rope.h"

#include <cmath>

#include "engine/graphics/line_renderer.h"
#include "engine/physics/physics.h"

namespace brinehold {
namespace {

constexpr int segments = 10;
/// Metres in one step. A longer pull means that an end was teleported, and must not fling the load.
constexpr float longest_tug = 1.5f;
/// After a jump of more metres than this, the way it came says nothing about where the load should hang.
constexpr float longest_trail = 50;

}  // namespace

void Rope::reset() {
    torn_ = false;
    stretch_ = 0;
    if (!load || load->kinematic) return;
    load->stop();
    load->object().set_position(hanger().position() - axis::up * rest_length);
}

std::vector<Vec3> Rope::points() const {
    const Vec3 from = hanger().position();
    const Vec3 to = torn_  ? from - axis::up * (rest_length / segments)
                    : load ? load->object().position()
                           : from - axis::up * rest_length;
    // The depth of a parabola that takes up the slack.
    const float span = glm::distance(from, to);
    const float sag = torn_ ? 0 : std::sqrt(0.375f * span * std::max(0.0f, rest_length - span));
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        points.push_back(lerp(from, to, t) - axis::up * (4 * sag * t * (1 - t)));
    }
    return points;
}

void Rope::on_enable() { scene().system<Physics>().ropes_.push_back(this); }

void Rope::on_disable() { std::erase(scene().system<Physics>().ropes_, this); }

void Rope::on_late_update() {
    if (line) line->points = points();
}

void Rope::restrain(float dt) {
    stretch_ = 0;
    if (torn_ || !load || !load->live() || load->kinematic) return;
    const Vec3 to_top = hanger().position() - load->object().position();
    const Vec3 along = normalized(to_top);
    stretch_ = std::max(0.0f, glm::length(to_top) - rest_length);
    if (stretch_ > longest_tug) {
        load->stop();
        load->object().set_position(hanger().position() - (stretch_ > longest_trail ? axis::up : along) * rest_length);
        return;
    }
    if (stretch_ > 0) {
        load->velocity += along * (stretch_ / dt);
        load->nudge(along * stretch_);
    }
    if (along != Vec3{0}) {
        const Vec3 facing = normalized(hanger().forward() * Vec3{1, 0, 1});
        const Quat upright = look_rotation(facing) * from_to_rotation(load_axis, axis::up);
        load->turn_towards(from_to_rotation(axis::up, along) * upright, 8 * dt);
    }
}

}  // namespace brinehold
