#pragma once

#include "engine/scene/component.h"

namespace brinehold {

struct gear_data;
class rig_arm;

enum class rig_type {
    prop = 0,
    dredge = 1,
    net = 2,
    long_line = 3,
    paravene = 4,
    micro_drag = 5,
    gill_net = 6,
    crab_block = 7,
    davit = 8,
    super_davit = 9,
};

/// The deck machinery of a rig or an extra: its arms, their support lines and its work lights.
class rig : public Component {
public:
    /// Works the fishing gear; otherwise it is the paravene or another extra.
    bool primary = false;
    rig_type type = rig_type::prop;
    /// The single line of a davit, and the points that it runs through.
    Ref<LineRenderer> optional_line;
    Refs<Object> optional_line_points;
    /// The points of each arm's support line, before the arm's own.
    Refs<Object> left_line_points, right_line_points;
    /// One flare for each light.
    Refs<LightBeam> lights;
    Refs<LensFlare> lens_flare;
    /// Both or neither.
    Ref<rig_arm> arm_left, arm_right;
    bool rope_active = false;

    /// Shows the rig and hangs the shared ropes from its arms, with the lengths of `data`'s tier.
    void load(const gear_data& data);
    void Reset();
    void raise();
    void lower();
    void turn_off();
    void turn_on_rope();
    void turn_off_rope();
    /// Hangs the model of `data` on both ropes.
    void load_prop(const gear_data& data);
    void unload_prop();

    void toggle_lights();
    void force_lights_on();
    void force_lights_off() { set_lights(false, false); }

    void on_late_update() override;

private:
    Refs<rig_arm> arms() const;
    void set_lights(bool beams, bool flares);
};

}  // namespace brinehold
