/*
 * Poses the figures on deck. `avatar_point::load` moves the one shared captain to a point, aims
 * its limbs at the boat's mounts and starts the animation for that place. The name of that
 * animation is kept, so that a later `Reset` can start it again.
 */
#include "game/boat/avatar.h"

#include "engine/physics/spring_follow.h"
#include "engine/physics/two_bone_ik.h"
#include "engine/scene/animator.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/rig_boat_controls.h"
#include "game/core/game_manager.h"

namespace brinehold {

namespace {

void reach_for(TwoBoneIk& limb, Ref<Object> mount) {
    limb.target = mount;
    // Without a mount both weights drop to 0, which also releases a limb from the previous boat's
    // mount.
    limb.position_weight = limb.rotation_weight = mount ? 1 : 0;
}

}  // namespace

void avatar::Reset() {
    inertia->reset();
    play_current();
}

void avatar::turn_on() {
    show();
    Reset();
}

Routine avatar::interia_delay() {
    // Waits for the frame to end, then restarts the pose before the sway is switched on.
    co_await end_of_frame;
    play_current();
    inertia->set_enabled(true);
}

void avatar::play_current() {
    if (!current_anim.empty()) anim->restart(current_anim);
}

void avatar_point::load(const boat& host) {
    if (type != avatar_point_type::player) return;
    avatar& captain = *GameManager::instance->player_avatar;
    captain.show();
    captain.inertia->weight = inertia_weight;
    reach_for(*captain.ik_hand_left, host.ik_hand_left);
    reach_for(*captain.ik_hand_right, host.ik_hand_right);
    reach_for(*captain.ik_foot_right, host.ik_foot_right);
    reach_for(*captain.ik_foot_left, host.ik_foot_left);
    captain.look_at->target = host.ik_look_at;
    GameManager::instance->rig_boat_controls->load_iks();

    // Stored because `play_current` restarts this name, and does nothing while it is empty.
    captain.current_anim = anim_name;
    captain.anim->play(anim_name);
    captain.object().attach_to(object());
}

}  // namespace brinehold
