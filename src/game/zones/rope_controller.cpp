/*
 * Reels a rope by moving its rest length between `min_dist` and `max_dist`. `lower` and `raise`
 * set a flag, and the update then changes the length step by step until it reaches the end,
 * switches to lowered or raised and fires the event of a primary or secondary rope. The load point
 * hangs under the boat, so it is shown, hidden and destroyed by hand.
 */
#include "game/zones/rope_controller.h"

#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/zones/prop.h"

namespace brinehold {

void rope_controller::set_motion(bool rope_controller::*state) {
    lowering = lowered = raising = raised = false;
    this->*state = true;
}

void rope_controller::set_drag(float drag) {
    if (load_point_rb) load_point_rb->drag = drag;
}

void rope_controller::lower() {
    set_drag(max_drag);
    set_motion(&rope_controller::lowering);
}

void rope_controller::raise() { set_motion(&rope_controller::raising); }

// Jumps straight to the hauled-in state and fires no event.
void rope_controller::Reset() {
    set_motion(&rope_controller::raised);
    set_drag(min_drag);
    rope->rest_length = min_dist;
}

void rope_controller::load(Ref<brinehold::prop> new_prop, float scale) {
    // The old prop is put away first, since loading the same one again would otherwise end with it
    // hidden.
    if (prop) prop->unload();
    prop = new_prop;
    if (prop) prop->load(*load_point_trap_spawnpoint, scale);
}

void rope_controller::setColor(float r, float g, float b, float a) {
    if (rope->line) rope->line->color = {r, g, b, a};
}

void rope_controller::force_update_position() {
    if (follow_target) object().set_position(follow_target->position());
}

void rope_controller::place_load_point() {
    load_point->set_position(load_point_spawnpoint->position());
    load_point->set_rotation(load_point_spawnpoint->rotation());
}

void rope_controller::on_enable() {
    if (!load_point_rb) return;
    set_drag(min_drag);
    load_point->show();
    object().set_parent(GameManager::instance->boat);
    load_point->set_parent(GameManager::instance->boat);
    place_load_point();
}

void rope_controller::on_disable() {
    if (load_point_rb) load_point->hide();
}

void rope_controller::on_destroy() {
    if (load_point_rb) load_point->destroy();
}

void rope_controller::on_update() {
    if (debug_mode && input().held(Key::up)) raise();
    if (debug_mode && input().held(Key::down)) lower();

    const float step = GameManager::deltaTime * reel_speed;
    if (lowering)
        pay_out(step);
    else if (raising)
        haul_in(step);
    if (tearable && !torn) test_for_tear();
}

// Arrival is judged before the step, so the event comes one update after the limit is reached:
// from 9.8 with a step of 0.5 and a limit of 10, this update sets 10 and the next one fires.
void rope_controller::pay_out(float step) {
    const bool arrived = rope->rest_length >= max_dist;
    rope->rest_length = std::min(rope->rest_length + step, max_dist);
    if (!arrived) return;
    set_motion(&rope_controller::lowered);
    (primary ? lowered_event_primary : lowered_event_secondary)();
}

void rope_controller::haul_in(float step) {
    const bool arrived = rope->rest_length <= min_dist;
    rope->rest_length = std::max(rope->rest_length - step, min_dist);
    if (!arrived) return;
    set_motion(&rope_controller::raised);
    set_drag(min_drag);
    (primary ? raised_event_primary : raised_event_secondary)();
}

// A present length of 12 against a rest length of 10 is a stretch of 2, which tears the rope only
// if `tear_distance` is below 2.
void rope_controller::test_for_tear() {
    rope_delta = rope->present_length() - rope->rest_length;
    if (rope_delta <= tear_distance) return;
    torn = true;
    rope->tear();
}

}  // namespace brinehold
