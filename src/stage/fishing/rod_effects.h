#pragma once

#include "engine/scene/component.h"

// What makes the rod rig look alive. None of it changes how a fight goes.
namespace brinehold {

class BodySpring;
class rig_fishing;

/// Sags the line, stiffens the rod, keeps the take-back volume at the waterline and throws spray.
class RodEffects : public Component {
public:
    Ref<rig_fishing> rig;
    Ref<BodySpring> tip_spring;
    /// Shown while there is a rod in it.
    Ref<Object> hand;
    Ref<ParticleSystem> splash, spray;

    void on_enable() override { was_casting_ = false; }
    void on_animate() override;

private:
    void sag_line(float tension);
    void stir_water();
    void frame_lure();

    bool was_casting_ = false;
};

/// On a landing tool's place: scales it so that a sardine and a marlin both fill the picture.
class ShowcaseFit : public Component {
public:
    /// How long, in metres, the smallest and the largest fish appear.
    float shortest = 1, longest = 1;

    void on_enable() override { on_update(); }
    void on_update() override;
};

/// On the tacklebox's camera: starts it off facing the way that the angler does, and centres a lure, which hangs
/// below the point that the camera is given.
class TackleFraming : public Component {
public:
    void on_enable() override;
    void on_update() override;
};

/// On the camera that shows the HUD a hooked fish: swims along beside it.
class FishWatcher : public Component {
public:
    void on_late_update() override;

private:
    float heading_ = 0;
};

}  // namespace brinehold
