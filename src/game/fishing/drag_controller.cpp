/*
 * Turns a finger's position on the dial into the rod rig's drag. `hold_down` latches one finger,
 * `on_update` follows it until `hold_up`, and loading and dragging both end in
 * `update_fill_value`, which writes the drag. `load_metadata` has to run again after a change of
 * reel, because it picks the face and caches the break tension.
 */
#include "game/fishing/drag_controller.h"

#include "engine/widgets/widgets.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/fishing_rules.h"

namespace brinehold {

using namespace angling;

namespace {

/// A reel's number of detents when its dial turns freely.
constexpr int stepless = 1;

int detent_count() { return spot().data_reel->profile->value; }

}  // namespace

void drag_controller::load_metadata() {
    hold = false;
    show();
    circle->set_shown(detent_count() == stepless);
    circle_6->set_shown(detent_count() == 6);
    circle_8->set_shown(detent_count() == 8);
    drag_value = spot().data_reel->profile->max_tension;
    update_fill_value(false);
}

void drag_controller::update_fill_value(bool sound_enabled) {
    if (detent_count() == 6 || detent_count() == 8) {
        fill_value = snap_to_detent(fill_value, detent_count() == 6 ? drag_table_6 : drag_table_8);
        // `prev_fill_value` is still last frame's setting, so a held dial clicks on reaching
        // another detent, not on every frame.
        if (sound_enabled && hold && fill_value != prev_fill_value) play("fx_click", 0.8f + 0.4f * fill_value);
    }
    for (const Ref<Image>& face : {circle, circle_6, circle_8}) face->set_fill(fill_value);
    // A fill of 0.25 on a 20-pound reel gives 5 pounds.
    rod_rig().drag = fill_value * drag_value;
}

void drag_controller::hold_down(const Pointer& finger) {
    finger_id = finger.id;
    hold = true;
    play("fx_click", 0.9f);
}

void drag_controller::hold_up(const Pointer& finger) {
    if (finger.id != finger_id) return;
    hold = false;
    play("fx_click");
}

void drag_controller::on_update() {
    if (!hold) return;
    if (const Touch* finger = input().touch(finger_id)) fill_value = dial_fill(rt->screen_to_local(finger->position));
    update_fill_value(true);
    prev_fill_value = fill_value;
}

}  // namespace brinehold
