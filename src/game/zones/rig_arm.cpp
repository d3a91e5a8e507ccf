/*
 * Swings a boom and hands over to its rope at the right moment. `lower` starts an animation that
 * ends in `gear_lowered`, which pays out the rope; `raise` ends in `gear_raised`, which gives the
 * helm its buttons back. A barebones arm skips the animation and acts at once. `swing_` holds the
 * present state, so that an arm shown again can take it up.
 */
#include "game/zones/rig_arm.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rope.h"
#include "engine/scene/animator.h"
#include "engine/widgets/controls.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/core/game_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

void rig_arm::Reset() {
    boat_controls& helm = *ui_hud::instance->boat_controls;
    if (primary) {
        helm.retrieve->hide();
        helm.enable_tools();
        if (const auto current = GameManager::instance->current_boat) current->reset_rig_pin();
    } else {
        helm.enable_paravene();
        helm.button_paravene->set_on(false);
    }
    reset_animation = true;
    swing_ = nullptr;
    // Left lowering, the arm would go on to pay its rope out with no gear on it.
    if (!barebones) anim->play("idle");
}

// Keeps the pointer itself, so `state` must outlive the swing, as a string literal does.
void rig_arm::swing(const char* state) {
    swing_ = state;
    anim->play(state);
}

void rig_arm::raise() {
    if (barebones)
        gear_raised();
    else
        swing(primary ? "raise" : "raise_full");
}

void rig_arm::lower() {
    if (barebones)
        rope_controller->lower();
    else
        swing(primary ? "lower" : "lower_full");
}

void rig_arm::attach(brinehold::rope_controller& controller) {
    controller.show();
    // The target must be set before `force_update_position`, which does nothing without one.
    controller.follow_target = controller.rope->top = rope_attach_point;
    controller.force_update_position();
    controller.place_load_point();
    rope_controller = controller;
}

void rig_arm::set_color(const MaterialPtr& material) {
    for (const auto& renderer : color) renderer->set_material(material);
}

// `rope_active` follows the lines, so the late update moves their points only while they are
// shown.
void rig_arm::set_lines_shown(bool shown) {
    if (barebones) return;
    if (line_support) line_support->set_shown(shown);
    line->set_shown(shown);
    rope_active = shown;
}

void rig_arm::gear_raised() {
    swing_ = nullptr;
    ui_hud& hud = *ui_hud::instance;
    if (primary) {
        hud.boat_controls->enable_tools();
        if (const auto current = GameManager::instance->current_boat) current->flush_rig_pin();
    } else {
        hud.overlay->fade("PARAVENE RETRIEVED");
        hud.boat_controls->enable_paravene();
    }
}

void rig_arm::gear_lowered() {
    swing_ = "out";
    // A haul ordered while the arm was still swinging out wins over paying out.
    if (!rope_controller->raising) rope_controller->lower();
}

void rig_arm::on_enable() {
    if (barebones) return;
    // A menu that hides the boat rewinds the animator, and a raise that never ended would keep the catch for good.
    if (swing_)
        anim->play(swing_);
    else if (reset_animation)
        anim->play("idle");
}

void rig_arm::on_late_update() {
    if (barebones || !rope_active) return;
    for (std::size_t i = 0; i < line_pts.size(); ++i) line->set_point(i, line_pts[i]->position());
}

}  // namespace brinehold
