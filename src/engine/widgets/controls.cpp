/*
 * Turns taps, drags, held keys and typed characters into the state of buttons, toggles, sliders
 * and text fields. The silent setters store a value and update its visuals; the plain setters of
 * the toggle and slider go through them and then fire `on_change`, so a listener sees the finished
 * state. Focus links the controls: while the canvas has one, `key_axis` answers 0, so typing moves
 * no slider.
 */
#include "engine/widgets/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace brinehold {

std::string Control::name() const {
    // The first name that is not empty wins, so a button's `on_click`, through `bound_name`, goes
    // before its `on_press`.
    for (const std::string& candidate : {control_name, bound_name(), on_press.name(), on_release.name(), object().name})
        if (!candidate.empty()) return candidate;
    return "control";
}

float Control::key_axis(const std::vector<Key>& less, const std::vector<Key>& more) const {
    const auto held = [](Key key) { return input().held(key); };
    const int direction = int(std::ranges::any_of(more, held)) - int(std::ranges::any_of(less, held));
    if (direction == 0) return 0;
    const Canvas& canvas = scene().system<Canvas>();
    return !canvas.focus() && canvas.reachable(*this) ? float(direction) : 0;
}

void Button::lift(const Pointer& /*pointer*/, bool tapped) {
    if (tapped) on_click();
}

// ---- Toggle

void Toggle::set_on(bool on) {
    if (on == on_) return;
    set_on_silently(on);
    on_change(on);
}

void Toggle::set_on_silently(bool on) {
    on_ = on;
    if (on_mark) on_mark->set_shown(on);
    if (off_mark) off_mark->set_shown(!on);
}

void Toggle::lift(const Pointer& /*pointer*/, bool tapped) {
    if (tapped) set_on(!on_);
}

// ---- Slider

void Slider::set_value(float value) {
    const float before = value_;
    set_value_silently(value);
    // Compared after clamping, so a finger dragged on past the end fires nothing more.
    if (value_ != before) on_change(value_);
}

void Slider::set_value_silently(float value) {
    if (std::isnan(value)) value = min_value;
    // If `max_value` is below `min_value` this gives `min_value`, a case that `std::clamp` leaves
    // undefined.
    value_ = std::max(min_value, std::min(value, max_value));
    const int along = vertical ? 1 : 0;
    if (fill) fill->anchor_max[along] = fraction();
    if (handle) handle->anchor_min[along] = handle->anchor_max[along] = fraction();
}

void Slider::drag(const Pointer& pointer) {
    const Rect& span = track ? *track : rect();
    const int along = vertical ? 1 : 0;
    const float at =
        inverse_lerp(span.area().min[along], span.area().max[along], span.screen_to_local(pointer.position)[along]);
    set_value(lerp(min_value, max_value, at));
}

void Slider::on_update() {
    const float direction = key_axis(less_keys, more_keys);
    if (direction == 0) held_at_zero_ = false;
    if (direction == 0 || held_at_zero_) return;
    const float wanted = value_ + direction * key_speed * (max_value - min_value) * scene().frame_time();
    // For a range of -1..1 at 60 frames a second a step is 0.6 * 2 / 60 = 0.02, so from 0.01 the
    // less keys want -0.01; the product is negative and the value stops at 0. A start from exactly
    // 0 is not held.
    held_at_zero_ = value_ != 0 && wanted * value_ <= 0;
    set_value(held_at_zero_ ? 0 : wanted);
}

std::string PointerArea::bound_name() const {
    for (const std::string& candidate : {on_down.name(), on_enter.name()})
        if (!candidate.empty()) return candidate;
    return {};
}

// ---- TextInput

void TextInput::set_text(std::string text) {
    text_ = std::move(text);
    show_text();
}

bool TextInput::focused() const { return scene().system<Canvas>().focus().get() == this; }

void TextInput::lift(const Pointer& /*pointer*/, bool tapped) {
    if (tapped) scene().system<Canvas>().set_focus(this);
}

void TextInput::on_disable() {
    // A hidden field that kept the focus would go on silencing the keys of other controls.
    if (focused()) scene().system<Canvas>().set_focus(nullptr);
}

void TextInput::on_update() {
    if (focused()) {
        // Edited as whole code points, so that a backspace never leaves half a UTF-8 sequence.
        std::u32string characters = decode_utf8(text_);
        for (const char32_t typed : decode_utf8(input().typed())) {
            if (typed == U'\b' && !characters.empty()) characters.pop_back();
            if (typed >= U' ' && characters.size() < max_characters) characters += typed;
        }
        // The text is stored before listeners run, and input that cancels out, such as a letter
        // and its backspace, fires nothing.
        if (const std::string edited = encode_utf8(characters); edited != text_) on_change(text_ = edited);
        if (input().pressed(Key::enter)) scene().system<Canvas>().set_focus(nullptr);
    }
    show_text();
}

void TextInput::show_text() {
    const bool typing = focused();
    if (label) {
        // The caret keeps its room while it blinks, so centred text does not jump.
        const bool caret_lit = repeat(scene().real_time(), 1) < 0.6f;
        label->text = typing ? text_ + "|" : text_;
        label->visible_characters = typing && !caret_lit ? int(decode_utf8(text_).size()) : -1;
    }
    if (placeholder) placeholder->set_shown(text_.empty() && !typing);
}

}  // namespace brinehold
