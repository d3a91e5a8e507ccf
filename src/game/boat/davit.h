#pragma once

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class rig;

/// The crane on a mother boat that lifts a dinghy aboard and launches it again. It is under its gear slot's
/// rig, and is passed the trigger events of `beam`.
class davit : public Component {
public:
    /// Also takes super dinghies.
    bool super = false;
    Ref<boat> parent_boat;
    Ref<brinehold::rig> rig;
    /// Drawn through the four points: left lower, left upper, right upper, right lower.
    Ref<LineRenderer> line;
    Ref<Object> line_pt_left_upper, line_pt_left_lower, line_pt_right_upper, line_pt_right_lower;
    Ref<Object> davit_hook_left_upper, davit_hook_left_lower, davit_hook_right_upper, davit_hook_right_lower;
    /// The dinghy screen's camera.
    Ref<Object> vcam_davit;
    /// The dinghy hangs at `projection_point`, which follows `center_point`.
    Ref<Object> center_point, projection_point;
    /// The marked water in which a dinghy is offered the lift.
    Ref<Object> beam;
    Ref<SpringFollow> spring_joint, left_spring_joint, right_spring_joint;
    /// Where the lower hooks hang while they are empty.
    Ref<Object> left_spring_tip, right_spring_tip;

    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void on_update() override;
    void on_late_update() override;

    /// Lifts the dinghy and puts the player on the mother boat.
    void load_boat(boat& dinghy);
    /// Launches the dinghy with the player on it.
    void drop_boat();
    void load_boat_from_save(boat& dinghy);
    /// Moves the dinghy to the davit that replaces this one.
    void hand_over(davit& successor);
    void Reset();

private:
    void hang(boat& dinghy);
    void free_hooks();
    void clang(float pitch);
};

}  // namespace brinehold
