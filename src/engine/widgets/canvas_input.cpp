// How fingers, keys and the wheel find their controls.
#include <algorithm>
#include <utility>

#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"

namespace brinehold {

namespace {
/// Canvas units that a finger must travel before it counts as a scroll.
constexpr float drag_threshold = 10;
constexpr float scroll_per_notch = 70;

/// Below every real finger's id.
int finger_id_of(Key key) { return -100 - int(key); }

// The nearest control may sit on an ancestor, so a picture inside a button answers for the button.
bool answers(const Canvas::Item& item) { return item.control && item.takes_input && item.control->interactable; }

ScrollView* scroll_view_around(const Object& object) { return object.find_in_parents<ScrollView>(); }
}  // namespace

// Searches from the front. The first hit ends the search even if it takes no input, so it shields
// what lies behind it. The touch margin widens the target but not the clip, so a row scrolled out
// of its list cannot be hit.
const Canvas::Item* Canvas::item_at(const std::vector<Item>& items, Vec2 pixel) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->own_control && !item->rect->blocks_pointer) continue;
        const Area target = item->area.grown(item->rect->touch_margin);
        if (item->clip.contains(pixel) && target.contains(item->placement.to_local(pixel))) return &*item;
    }
    return nullptr;
}

Control* Canvas::control_at(const std::vector<Item>& items, Vec2 pixel) {
    const Item* item = item_at(items, pixel);
    return item && answers(*item) ? item->control : nullptr;
}

bool Canvas::reachable(const Control& control) const {
    return control_at(control.rect().screen_area().centre()) == &control;
}

bool Canvas::offers_a_control(const std::vector<Item>& items) {
    return std::ranges::any_of(items, [&](const Item& item) {
        const bool pressable = item.own_control && !dynamic_cast<PointerArea*>(item.own_control) &&
                               !dynamic_cast<ScrollView*>(item.own_control);
        // Testing the centre leaves out controls that are covered, clipped away or not
        // interactable.
        return pressable && control_at(items, item.centre()) == item.own_control;
    });
}

void Canvas::set_focus(Ref<TextInput> input) {
    // The device is told only when focus appears or disappears, not when it passes from one input
    // to another.
    if (bool(input) != bool(focus_)) scene_.platform().device->set_text_entry(bool(input));
    focus_ = input;
}

void Canvas::dispatch_pointers() {
    update_hover();
    for (const Touch& touch : input().touches()) dispatch_touch(touch);
    dispatch_keys();
    dispatch_wheel();
}

void Canvas::update_hover() {
    std::vector<Vec2> points;
    for (const Touch& touch : input().touches())
        if (!touch.over()) points.push_back(touch.position);
    if (input().wheel() != 0) points.push_back(input().pointer_position());

    Refs<Control> hovered;
    const std::vector<Item> shown = points.empty() ? std::vector<Item>{} : items();
    for (const Vec2 point : points)
        if (const Ref<Control> control = control_at(shown, point); control && !std::ranges::count(hovered, control))
            hovered.push_back(control);

    // The member is replaced before any callback runs, and both loops go over local lists, so a
    // callback that changes hovered_ does not disturb them.
    const Refs<Control> before = std::exchange(hovered_, hovered);
    for (const Ref<Control> control : before)
        if (control && !std::ranges::count(hovered, control)) control->leave();
    for (const Ref<Control> control : hovered)
        if (control && !std::ranges::count(before, control)) control->enter();
}

void Canvas::dispatch_touch(const Touch& touch) {
    const Pointer pointer{touch.finger_id, touch.position, touch.delta};
    if (touch.phase == TouchPhase::began) {
        const std::vector<Item> shown = items();
        const Item* item = item_at(shown, touch.position);
        // Where nothing answers, such as on a disabled button, the scroll view around it gets the
        // finger, so a list can still be dragged from there.
        Control* control = !item || !item->takes_input ? nullptr
                           : answers(*item)            ? item->control
                                                       : scroll_view_around(item->rect->object());
        if (focus_.get() != control) set_focus(nullptr);
        if (control) press({pointer, touch.position, control});
        return;
    }

    const auto finger = std::ranges::find(fingers_, touch.finger_id, [](const Finger& f) { return f.pointer.id; });
    // A finger that began on no control was never stored, and the rest of its touch is ignored.
    if (finger == fingers_.end()) return;
    finger->pointer = pointer;
    if (touch.delta != Vec2{0}) move(*finger);
    if (!touch.over()) return;
    // Copied and erased before the callbacks in lift, which may change fingers_. It counts as a
    // tap if the touch ended, rather than being cancelled, over the control that holds it.
    const Finger lifted = *finger;
    fingers_.erase(finger);
    lift(lifted, touch.phase == TouchPhase::ended && lifted.control.get() == control_at(touch.position));
}

void Canvas::dispatch_keys() {
    const auto key_is_up = [](const Finger& finger) { return finger.key != Key::none && !input().held(finger.key); };
    // Searches from the start again after each lift, since the callbacks may have invalidated the
    // iterator.
    for (auto finger = fingers_.begin(); (finger = std::ranges::find_if(fingers_, key_is_up)) != fingers_.end();) {
        const Finger lifted = *finger;
        fingers_.erase(finger);
        lift(lifted, lifted.control && reachable(*lifted.control));
    }

    // While text is typed, no key reaches a control. Back just ends the typing, and the return
    // keeps the same press from also working a back button.
    if (focus_) {
        if (input().pressed(Key::back)) set_focus(nullptr);
        return;
    }
    for (const Key key : input().pressed_keys()) {
        if (std::ranges::count(fingers_, key, &Finger::key)) continue;
        // Listed anew for each key, as the press before may have changed what is shown.
        const std::vector<Item> shown = items();
        // Finds the frontmost control that lists the key and could be worked at its centre, so a
        // covered button does not react to its key.
        const auto target = std::find_if(shown.rbegin(), shown.rend(), [&](const Item& item) {
            return item.own_control && std::ranges::count(item.own_control->keys, key) &&
                   control_at(shown, item.centre()) == item.own_control;
        });
        if (target != shown.rend())
            press({{finger_id_of(key), target->centre()}, target->centre(), target->own_control, key});
        else if (key == Key::back && !offers_a_control(shown))
            on_stranded_back();
    }
}

void Canvas::dispatch_wheel() {
    if (input().wheel() == 0) return;
    const std::vector<Item> shown = items();
    const Item* item = item_at(shown, input().pointer_position());
    ScrollView* view = item && item->takes_input ? scroll_view_around(item->rect->object()) : nullptr;
    if (!view) return;
    view->scroll_by(-input().wheel() * scroll_per_notch);
    // Reached only when a view has scrolled; otherwise the wheel is left untaken.
    scene_.platform().input->take_wheel();
}

void Canvas::press(Finger finger) {
    fingers_.push_back(finger);
    Control& control = *finger.control;
    // Several fingers may hold one control. on_press runs for the first of them and on_release for
    // the last, while press and lift run for each.
    if (control.fingers_++ == 0) control.on_press();
    control.press(finger.pointer);
}

void Canvas::move(Finger& finger) {
    if (!finger.control) return;
    // Measured from where the finger started, in pixels: at a scale of 2 it must travel more than
    // 20.
    if (!finger.control->keeps_drags() &&
        glm::distance(finger.pointer.position, finger.start) > drag_threshold * scale()) {
        if (ScrollView* view = scroll_view_around(finger.control->object())) {
            // The old control is let go without a tap, so scrolling a list by one of its buttons
            // does not work the button. The view's count is raised by hand to balance the later
            // lift.
            lift(finger, false);
            finger.control = view;
            ++finger.control->fingers_;
            view->press(finger.pointer);
        }
    }
    if (finger.control && finger.control->live() && finger.control->interactable) finger.control->drag(finger.pointer);
}

void Canvas::lift(Finger finger, bool tapped) {
    if (finger.control && --finger.control->fingers_ == 0) finger.control->on_release();
    // Tested again because on_release may have destroyed the control.
    if (finger.control) finger.control->lift(finger.pointer, tapped);
}

}  // namespace brinehold
