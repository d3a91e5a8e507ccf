/*
 * Moves a towed lure in the physics step and redraws its line in the late update, from wherever
 * the guides and lure then are. The line must be threaded first, as towing() needs a tip.
 */
#include "game/fishing/lure_trolling.h"

#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "game/boat/water_interface.h"
#include "game/fishing/fishing_context.h"

namespace brinehold {

void lure_trolling::load_metadata(fishing_profile& profile) {
    thread_line(profile);
    line_length = angling::rod_rig().distance;
}

void lure_trolling::thread_line(fishing_profile& profile) {
    parent = profile.shared_from_this();
    line_pts = profile.guide_points();
    // The tip must be read before the lure itself is appended as the last point.
    end_pt = line_pts.empty() ? nullptr : line_pts.back();
    line_pts.push_back(object());
    line_renderer->points.assign(line_pts.size(), object().position());
    if (!profile.data_line->isEmpty) line_renderer->color = profile.data_line->profile->colors.at(0);
}

bool lure_trolling::towing() const { return line_renderer->shown() && end_pt; }

void lure_trolling::on_physics_step() {
    if (!towing()) return;

    Vec3 place = object().position();
    projected_y = GameManager::instance->water_interface->GetWaterHeightAtLocation(place.x, place.z);
    place.y = std::clamp(place.y, projected_y - parent->depth_offset, projected_y);

    const Vec3 tip = end_pt->position();
    delta = glm::distance(tip, place);
    // The length limit comes after the depth limit and so wins: with 30 m of line and a lure 40 m
    // from the tip, the lure is drawn 10 m closer, even if that lifts it from its depth band.
    if (delta > line_length) place = tip + normalized(place - tip) * line_length;
    object().set_position(place);
}

void lure_trolling::on_late_update() {
    if (!towing()) return;
    for (std::size_t i = 0; i < line_pts.size(); ++i) line_renderer->set_point(i, line_pts[i]->position());
}

}  // namespace brinehold
