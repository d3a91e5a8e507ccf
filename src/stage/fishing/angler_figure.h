#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class BodySpring;
class rig_fishing;

/// On the body that carries the player's eye and arms: keeps its balance, frames the lure, works the crank and lets the
/// rod answer to every swing and tug. None of it changes how a fight goes.
class AnglerFigure : public Component {
public:
    /// Degrees below the horizon that the eye looks, so that the boat's rail is in the picture.
    static constexpr float gaze = 11;

    Ref<rig_fishing> rig;
    Ref<BodySpring> tip_spring;
    /// Each hand's forearm is a child that starts at its wrist.
    Ref<Object> rod_hand, rod_forearm, crank_hand, crank_forearm;

    void on_physics_step() override;
    void on_animate() override;
    void on_late_update() override;

private:
    void keep_balance();
    void frame_lure();
    void reach_for_crank();

    /// 0 at the angler's side, 1 on the crank.
    float crank_reach_ = 0;
    float tug_seconds_ = 0;
};

}  // namespace brinehold
