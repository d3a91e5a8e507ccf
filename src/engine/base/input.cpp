/*
 * Turns events that arrive at any moment into one steady state per frame. Fingers and keys wait in
 * separate queues until `begin_frame` clears the marks of the last frame and replays them through
 * `apply`, which returns false when an event must wait. Typed text and wheel turns gather in
 * fields of their own and are handed over whole.
 */
#include "engine/base/input.h"

#include <algorithm>
#include <utility>

namespace brinehold {

namespace {
/// Applies events in order until one has to wait for the next frame.
template <class Event>
void drain(std::vector<Event>& events, auto apply) {
    // `apply` changes the state as the search runs. The first event refused stays queued with all
    // those behind it, which keeps their order.
    events.erase(events.begin(), std::find_if_not(events.begin(), events.end(), apply));
}
}  // namespace

// The pointer holds only until the next `begin_frame`, which may erase or add touches.
const Touch* Input::touch(int finger_id) const {
    const auto found = std::ranges::find(touches_, finger_id, &Touch::finger_id);
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::held(Key key) const { return std::ranges::count(held_, key) > 0; }
bool Input::pressed(Key key) const { return std::ranges::count(pressed_, key) > 0; }

void Input::release_all() {
    // Events not yet applied are dropped first; the releases queued below show from the next
    // `begin_frame`.
    finger_events_.clear();
    key_events_.clear();
    for (const Touch& touch : touches_) queue({touch.finger_id, TouchPhase::cancelled, touch.position});
    for (const Key key : held_) set_key(key, false);
}

void Input::begin_frame() {
    // Finished touches have been visible for a frame. They must go before the queue is drained, so
    // that the same finger can begin again.
    std::erase_if(touches_, [](const Touch& touch) { return touch.over(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::stationary;
        touch.delta = Vec2{0};
    }
    pressed_.clear();
    drain(finger_events_, [this](const Touch& event) { return apply(event); });
    drain(key_events_, [this](KeyEvent event) { return apply(event); });
    typed_ = std::exchange(next_typed_, {});
    wheel_ = std::exchange(next_wheel_, 0);
    wheel_taken_ = false;
}

bool Input::apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.finger_id, &Touch::finger_id);
    if (touch == touches_.end()) {
        // Moves and lifts of an unknown finger are used up without effect, so they do not block
        // the queue.
        if (event.phase != TouchPhase::began) return true;
        touches_.push_back(event);
    } else {
        // A touch that began or finished in this frame takes nothing more, so a quick tap shows
        // its beginning now and its end in the next frame.
        if (touch->phase == TouchPhase::began || touch->over()) return false;
        // Several moves in one frame add up, so `delta` covers the whole way.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.over() ? event.phase : TouchPhase::moved;
    }
    pointer_ = event.position;
    return true;
}

bool Input::apply(KeyEvent event) {
    // One press per key and frame: the release of a key just pressed waits.
    if (pressed(event.key)) return false;
    if (!event.down) {
        std::erase(held_, event.key);
    } else {
        // A key that is pressed again counts as a new press.
        if (!held(event.key)) held_.push_back(event.key);
        pressed_.push_back(event.key);
    }
    return true;
}

}  // namespace brinehold
