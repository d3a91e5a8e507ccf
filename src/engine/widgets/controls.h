#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/input.h"
#include "engine/widgets/rect.h"

namespace brinehold {

/// A finger on a control. Pixels, origin bottom left.
struct Pointer {
    /// The finger's id.
    int id = 0;
    Vec2 position{0}, delta{0};
};

/// A widget that answers fingers. The control that a finger comes down on keeps it until it lifts, wherever it moves,
/// and gets its `lift` even if it has been hidden meanwhile. A hit on a child goes to the nearest control above it.
class Control : public Widget {
public:
    /// Off: drawn faded, and it blocks fingers without answering them.
    bool interactable = true;
    /// Keys that stand for a finger on its centre, while a finger could reach it there. The topmost control wins.
    std::vector<Key> keys;
    /// Overrides the name that it takes from its last `BIND`.
    std::string control_name;

    /// When a finger comes down on it, and when that finger lifts.
    Event<> on_press, on_release;

    std::string name() const;
    bool pressed() const { return fingers_ > 0; }

    virtual void press(const Pointer& /*pointer*/) {}
    virtual void drag(const Pointer& /*pointer*/) {}
    /// `tapped`: the finger lifted on the control, and was not taken for a scroll.
    virtual void lift(const Pointer& /*pointer*/, bool /*tapped*/) {}
    virtual void enter() {}
    virtual void leave() {}
    /// False lets a scroll view around it take the finger once it starts to move.
    virtual bool keeps_drags() const { return true; }
    /// It dips and darkens under a finger.
    virtual bool looks_pressed() const { return false; }

protected:
    virtual std::string bound_name() const { return {}; }
    /// -1, 0 or 1 by which of the keys are held; 0 while a finger could not reach the control.
    float key_axis(const std::vector<Key>& less, const std::vector<Key>& more) const;

private:
    friend class Canvas;
    int fingers_ = 0;
};

class Button : public Control {
public:
    Event<> on_click;
    /// Off for an invisible catcher or a whole card.
    bool dips = true;

    void lift(const Pointer& pointer, bool tapped) override;
    /// One that acts while it is held must not lose its finger to a scroll.
    bool keeps_drags() const override { return !on_release.empty(); }
    bool looks_pressed() const override { return dips && pressed(); }

protected:
    std::string bound_name() const override { return on_click.name(); }
};

class Toggle : public Control {
public:
    /// Fires at once on every change, also from code and while hidden.
    Event<bool> on_change;
    /// Shown only while it is on, and only while it is off.
    Ref<Object> on_mark, off_mark;

    bool is_on() const { return on_; }
    void set_on(bool on);
    void set_on_silently(bool on);

    void on_create() override { set_on_silently(on_); }
    void lift(const Pointer& pointer, bool tapped) override;
    bool keeps_drags() const override { return false; }
    bool looks_pressed() const override { return pressed(); }

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    bool on_ = false;
};

class Slider : public Control {
public:
    /// Fires at once on every change, also from code and while hidden.
    Event<float> on_change;
    float min_value = 0, max_value = 1;
    /// The value rises upwards instead of to the right.
    bool vertical = false;
    /// The rectangle that the value spans; the slider's own if none.
    Ref<Rect> track;
    /// Children of the track, whose anchors along it follow the value. Either may be none.
    Ref<Rect> fill, handle;
    /// Held keys move it by `key_speed` of its range a second.
    std::vector<Key> less_keys, more_keys;
    float key_speed = 0.6f;

    float value() const { return value_; }
    /// 0..1 of the range.
    float fraction() const { return inverse_lerp(min_value, max_value, value_); }
    void set_value(float value);
    void set_value_silently(float value);

    void on_create() override { set_value_silently(value_); }
    void on_update() override;
    void press(const Pointer& pointer) override { drag(pointer); }
    void drag(const Pointer& pointer) override;

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    float value_ = 0;
    /// Keys stop at zero, so that neutral is easy to find; they must be let go to pass it.
    bool held_at_zero_ = false;
};

/// An area that only reports what fingers do on it.
class PointerArea : public Control {
public:
    Event<const Pointer&> on_down, on_up;
    /// When it becomes, and stops being, the topmost control under any finger or the turning mouse wheel.
    Event<> on_enter, on_exit;

    void press(const Pointer& pointer) override { on_down(pointer); }
    void lift(const Pointer& pointer, bool /*tapped*/) override { on_up(pointer); }
    void enter() override { on_enter(); }
    void leave() override { on_exit(); }

protected:
    std::string bound_name() const override;
};

/// One line of text that the player types, once it has been tapped.
class TextInput : public Control {
public:
    /// Fires for what the player types, never for `set_text`.
    Event<const std::string&> on_change;
    Ref<Text> label;
    /// Shown while it is empty.
    Ref<Object> placeholder;
    std::size_t max_characters = 24;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    bool focused() const;

    void lift(const Pointer& pointer, bool tapped) override;
    void on_update() override;
    void on_disable() override;

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    void show_text();
    std::string text_;
};

}  // namespace brinehold
