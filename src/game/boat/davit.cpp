/*
 * Lifts a dinghy onto its mother boat, carries it and launches it again. Entering the trigger
 * offers the lift, `load_boat` hangs the dinghy and makes the mother boat current, and `drop_boat`
 * reverses both. The link between the two is `parent_boat->stored_boat`, which must agree with the
 * dinghy's `stored` and `deployed` flags. While it is set, each update pins the dinghy and the
 * lower hooks in place.
 */
#include "game/boat/davit.h"

#include <utility>

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/spring_follow.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/hull.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

constexpr float spark_scale = 3;

void hold_by(Object& hook, const Object& mount, const Object& upper_hook) {
    hook.set_position(mount.position());
    hook.look_at(upper_hook.position());
}

}  // namespace

void davit::on_trigger_enter(Collider& other) {
    // Offers the lift only to the player's own hull, and only while the mother boat is out on the
    // water with nothing aboard.
    if (!is_current_hull(other) || parent_boat->stored_boat || !parent_boat->deployed) return;
    const boat& arriving = *boat_of(other);
    // A super dinghy needs a `super` davit, whatever its `dinghy` flag says. Other boats need that
    // flag.
    if (!(arriving.super_dinghy ? super : arriving.dinghy)) return;

    boat_controls& helm = *ui_hud::instance->boat_controls;
    // Tells the helm which davit the offer came from.
    helm.davit_rig = this;
    helm.open_notification(notification_type::dinghy, "Tap to store this boat.");
}

void davit::on_trigger_exit(Collider& other) {
    if (is_current_hull(other)) ui_hud::instance->boat_controls->close_notification();
}

void davit::on_update() {
    projection_point->set_position(center_point->position());
    // The parent check leaves the dinghy alone unless it really hangs under the projection point.
    // That point moves first, then the dinghy, then the hooks, which are placed on the dinghy's
    // mounts and would otherwise trail behind.
    if (const Ref<boat> dinghy = parent_boat->stored_boat; dinghy && dinghy->object().is_within(*projection_point)) {
        dinghy->object().set_local_position(Vec3{0});
        dinghy->object().set_local_euler(Vec3{0});
        hold_by(*davit_hook_right_lower, *dinghy->davit_rear, *davit_hook_right_upper);
        hold_by(*davit_hook_left_lower, *dinghy->davit_front, *davit_hook_left_upper);
    }
}

void davit::on_late_update() {
    // This order makes one unbroken line: up the left side, across, and down the right.
    for (std::size_t i = 0;
         Ref<Object> point : {line_pt_left_lower, line_pt_left_upper, line_pt_right_upper, line_pt_right_lower})
        line->set_point(i++, point->position());
}

void davit::load_boat(boat& dinghy) {
    dinghy.parent_sale_index = parent_boat->sale_index;
    dinghy.cancel_trolling();
    // While it is still deployed, so that the switch takes in any gear that it has out.
    GameManager::instance->set_current_boat(parent_boat);
    // Sets `stored_boat`, which the dinghy screen reads, so it has to come before the menu switch.
    hang(dinghy);
    parent_boat->start_driving();
    ui_hud::instance->switch_menu(menu_state::dinghy_menu);

    clang(0.9f);
    SaveManager::instance->save_boat(dinghy);
    SaveManager::instance->save_progress();
}

void davit::drop_boat() {
    GameManager& game = *GameManager::instance;
    // There must be a dinghy aboard. Clearing the link at once also stops `on_update` from pulling
    // it back to the davit.
    boat& dinghy = *std::exchange(parent_boat->stored_boat, nullptr);
    dinghy.stored = false;
    dinghy.deployed = true;
    dinghy.object().set_parent(game.boat_group);
    dinghy.enable_collision();
    free_hooks();

    game.set_current_boat(dinghy);
    dinghy.start_driving();
    vcam_davit->hide();
    ui_hud::instance->switch_menu(menu_state::boat);

    clang(1.1f);
    SaveManager::instance->save_progress();
    SaveManager::instance->save_boat(*parent_boat);
}

void davit::load_boat_from_save(boat& dinghy) {
    dinghy.show();
    hang(dinghy);
}

// Needs a dinghy aboard. This davit's hooks go back to their springs before the successor takes
// the load.
void davit::hand_over(davit& successor) {
    free_hooks();
    successor.hang(*parent_boat->stored_boat);
}

void davit::free_hooks() {
    davit_hook_right_lower->attach_to(*right_spring_tip);
    davit_hook_left_lower->attach_to(*left_spring_tip);
}

void davit::hang(boat& dinghy) {
    beam->hide();
    parent_boat->stored_boat = dinghy;
    dinghy.stop_engine();
    dinghy.stored = true;
    dinghy.deployed = false;
    dinghy.disable_collision();
    dinghy.object().attach_to(*projection_point);
    // Takes the hooks off the swinging spring tips, as `on_update` now places them. `free_hooks`
    // undoes this.
    davit_hook_left_lower->set_parent(object());
    davit_hook_right_lower->set_parent(object());
}

void davit::clang(float pitch) {
    // One shared effect serves both hooks, so it is scaled on each use and moved from one to the
    // other.
    ParticleSystem& sparks = *ObjectManager::instance->sparkFX;
    sparks.object().set_local_scale(spark_scale);
    for (Ref<Object> hook : {davit_hook_right_lower, davit_hook_left_lower}) {
        sparks.object().set_position(hook->position());
        sparks.play();
    }
    AudioManager::instance->Play("fx_metal", pitch);
}

void davit::Reset() {
    for (Ref<SpringFollow> spring : {spring_joint, left_spring_joint, right_spring_joint})
        if (spring) spring->reset();
}

}  // namespace brinehold
