#pragma once

#include "engine/scene/component.h"

// What makes the rod rig look alive.
namespace brinehold {

class rig_fishing;

/// The true length of the fish on the line, in metres.
float hooked_length();

/// What happens between the rod and the sea: the line sags, and the lure splashes down and rings the water.
class RodEffects : public Component {
public:
    Ref<rig_fishing> rig;
    /// The lure strikes land only in flight; afterwards it is only sensed, so that no rock can hold it fast.
    Ref<Collider> flying_lure, swimming_lure;
    Ref<ParticleSystem> splash, spray, rings;

    /// Throws up water at the lure, as something that looks `size` metres across would.
    void make_splash(float size);

    void on_enable() override { was_casting_ = false; }
    void on_animate() override;

private:
    void sag_line();
    void stir_water();
    void ring_water();

    bool was_casting_ = false;
    float tumble_ = 0;
};

/// On the hooked fish's carrier: a fish at the surface rolls along it and leaps, and is drawn larger the farther off it
/// is, so that it can be made out at the end of a long line.
class FishAntics : public Component {
public:
    Ref<RodEffects> effects;

    void on_enable() override;
    void on_late_update() override;

private:
    void start_leap(float length);
    void pose_leap(Object& model, float length);

    /// 0..1 during a leap; 1 between leaps.
    float leap_ = 1;
    float until_leap_ = 0;
    /// It crosses the picture to the right at 1 and to the left at -1.
    float side_ = 1;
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
