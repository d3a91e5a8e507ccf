#pragma once

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

class prop;

/// Pays one rope out and hauls it in between two lengths, and says when it has reached either.
class rope_controller : public Component {
public:
    /// Fires the primary events (towed gear) and not the secondary ones (the paravene).
    bool primary = false;
    Event<> lowered_event_primary, raised_event_primary, lowered_event_secondary, raised_event_secondary;
    /// The up and down keys work the rope.
    bool debug_mode = false;
    /// What the rope hangs from.
    Ref<Object> follow_target;
    /// The weight at the free end, and its body. A rope may have neither.
    Ref<Object> load_point;
    Ref<Body> load_point_rb;
    /// Where the weight is put when the rope is shown or attached.
    Ref<Object> load_point_spawnpoint;
    /// Where a prop hangs.
    Ref<Object> load_point_trap_spawnpoint;
    Ref<Rope> rope;
    /// Metres a second of real time.
    float reel_speed = 1;
    /// The length when hauled in and when paid out, in metres.
    float min_dist = 1, max_dist = 1;
    /// The weight's drag when hauled in and when out.
    float min_drag = 0, max_drag = 0;
    bool tearable = false, torn = false;
    /// The stretch in metres beyond which it tears, and the stretch last measured.
    float tear_distance = 0, rope_delta = 0;
    bool lowering = false, lowered = false, raising = false, raised = true;
    Ref<brinehold::prop> prop;

    void lower();
    void raise();
    /// Hauled in at once, without an event.
    void Reset();
    /// Hangs `new_prop`, which may be none, in place of the one it carries.
    void load(Ref<brinehold::prop> new_prop, float scale);
    void setColor(float r, float g, float b, float a);
    void force_update_position();
    /// Puts the weight at its spawn point.
    void place_load_point();

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_update() override;
    void on_physics_step() override { force_update_position(); }

private:
    void set_motion(bool rope_controller::*state);
    void set_drag(float drag);
    void pay_out(float step);
    void haul_in(float step);
    void test_for_tear();
};

}  // namespace brinehold
