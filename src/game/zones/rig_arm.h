#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brinehold {

class rope_controller;

/// One boom of a rig. It swings out before its rope is paid out, and back once the rope is in.
class rig_arm : public Component {
public:
    /// Tows gear; otherwise it carries a paravene.
    bool primary = true;
    /// Has no animation and no lines, and so lowers and raises at once.
    bool barebones = false;
    /// Drawn through `line_pts`.
    Ref<LineRenderer> line;
    /// Drawn by the rig, ending at `support_point`.
    Ref<LineRenderer> line_support;
    Ref<Object> support_point, rope_attach_point;
    Ref<brinehold::rope_controller> rope_controller;
    /// "idle", "out", and "lower" and "raise" or "lower_full" and "raise_full", which end in the two events below.
    Ref<Animator> anim;
    Refs<Object> line_pts;
    /// The parts that are coloured by the kind of gear.
    Refs<MeshRenderer> color;
    /// From the first `Reset` on, the arm is stowed each time it is shown.
    bool reset_animation = false;
    bool rope_active = false;

    /// Puts the helm's buttons and the towed gear back as they are with the arm stowed.
    void Reset();
    void raise();
    void lower();
    bool stowed() const { return !swing_; }
    void attach(brinehold::rope_controller& controller);
    void set_color(const std::shared_ptr<Material>& material);
    void turn_on_rope() { set_lines_shown(true); }
    void turn_off_rope() { set_lines_shown(false); }

    void gear_raised();
    void gear_lowered();

    void on_enable() override;
    void on_late_update() override;

private:
    void set_lines_shown(bool shown);
    void swing(const char* state);

    /// The swing that it is in or holding; none while it is stowed.
    const char* swing_ = nullptr;
};

}  // namespace brinehold
