/*
 * Draws the fishing line in three forms: straight through the rod's guides, as the resting rope
 * with the hanging lure, and as a sagging curve to the cast lure. The last guide given to
 * thread_line is the tip that the others start from. reset_rope goes back to the hanging lure over
 * one physics step, and on_late_update redraws the line every frame unless the spot is trolling.
 */
#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "game/fishing/fishing_context.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

using namespace angling;

namespace {

/// The far end of the line is drawn wider the farther it is, so that it stays in sight.
constexpr float end_width_per_metre = 0.1f / 35;

rope_controller& resting_rope() { return *GameManager::instance->rope_fishing; }

}  // namespace

void rig_fishing::thread_line(Refs<Object> guides) {
    fishing_line_pts = std::move(guides);
    fishing_line->points.resize(fishing_line_pts.size());
    // An empty list leaves no tip, and reset_rope_routine then hangs no lure.
    fishing_end_pt = fishing_line_pts.empty() ? nullptr : fishing_line_pts.back();
}

void rig_fishing::disable_rope() {
    thread_line({});
    fishing_line->color = Color::white;
    resting_rope().setColor(1, 1, 1, 1);
    resting_rope().hide();
    fishing_line->hide();
    bezier_line->hide();
    rb_lure_static->hide();
}

void rig_fishing::reset_rope() {
    rope_reset_.stop();
    rope_reset_ = start_routine(reset_rope_routine());
}

Routine rig_fishing::reset_rope_routine() {
    rope_controller& rope = resting_rope();
    rb_lure_active->hide();
    if (spot().isEmpty || spot().trolling || !fishing_end_pt) {
        rope.hide();
        co_return;
    }

    rope.show();
    rb_lure_static->show();
    // The rope is off while the lure jumps to the rod's tip and comes back a physics step later,
    // so that it does not simulate across the jump.
    rope.rope->set_enabled(false);
    if (!rb_lure_static->kinematic) {
        rope.object().set_position(fishing_end_pt->position());
        rb_lure_static->object().set_position(fishing_end_pt->position());
        rb_lure_static->stop();
    }
    rb_lure_active->object().set_position(rb_lure_static->object().position());
    co_await physics_step;
    rope.rope->set_enabled(true);
    casting = false;
}

void rig_fishing::follow_rod_tip() {
    const Vec3 lure = rb_lure_active->object().position();
    // The camera follows the lure but never looks below the rig's own height.
    look_at->set_position({lure.x, std::max(lure.y, object().position().y), lure.z});
    if (fishing_end_pt) end_pt->set_position(fishing_end_pt->position());
    if (!rb_lure_active->shown()) return;
    end_pt->look_at(lure);
    const Vec3 angles = end_pt->local_euler();
    end_pt->set_local_euler({0, angles.y, angles.z});
}

void rig_fishing::on_late_update() {
    if (spot().trolling) return;
    // The rod's animation has moved it since the update.
    if (fishing_end_pt) end_pt->set_position(fishing_end_pt->position());
    if (manager().fish_on) fish_pivot->set_position(rb_lure_active->object().position());

    const Vec3 tip = end_pt->position(), sag = sag_pt->position(), lure = lure_pt->position();
    // A quadratic curve: with 16 steps, i = 8 gives t = 0.5, which mixes a quarter of the tip,
    // half of the sag point and a quarter of the lure.
    for (int i = 0; i <= bezier_vertex_count; ++i) {
        const float t = float(i) / float(bezier_vertex_count);
        bezier_line->set_point(i, lerp(lerp(tip, sag, t), lerp(sag, lure, t), t));
    }
    // A lure 35 metres from the rig gives a width of 0.1.
    bezier_line->end_width = glm::distance(object().position(), lure) * end_width_per_metre;
    for (std::size_t i = 0; i < fishing_line_pts.size(); ++i)
        fishing_line->set_point(i, fishing_line_pts[i]->position());
    resting_rope().force_update_position();
}

}  // namespace brinehold
