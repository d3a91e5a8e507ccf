#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

class fishing_profile;

/// The lure that a spot tows behind the boat. It works only while its line is shown.
class lure_trolling : public Component {
public:
    std::shared_ptr<fishing_profile> parent;
    Ref<LineRenderer> line_renderer;
    /// The rod's tip.
    Ref<Object> end_pt;
    /// The reel's guides, the rod's, and last the lure itself.
    Refs<Object> line_pts;
    /// The height of the water at the lure.
    float projected_y = 0;
    /// Metres from the rod's tip.
    float delta = 0;
    /// The most that `delta` can be.
    float line_length = 0;

    /// Ties the lure to the spot's rod with as much line as the rig has out.
    void load_metadata(fishing_profile& profile);
    /// Ties it to the rod that the spot shows now, keeping the length of line.
    void thread_line(fishing_profile& profile);

    void on_physics_step() override;
    void on_late_update() override;

private:
    bool towing() const;
};

}  // namespace brinehold
