#pragma once

#include "engine/widgets/controls.h"

namespace brinehold {

/// A handle dragged inside a circle. Its `on_release` runs before the handle starts to spring back.
class Joystick : public Control {
public:
    Event<Vec2> on_change;
    /// A child anchored at the centre. The value is read from its anchored position, so moving it moves the value.
    Ref<Rect> handle;
    /// Canvas units from the centre to the full value.
    float radius = 50;
    /// Held keys push the handle as a finger would, press and release included.
    std::vector<Key> left_keys, right_keys, down_keys, up_keys;

    /// Each of -1..1, right and up positive.
    Vec2 value() const;
    void set_value(Vec2 value);
    /// Takes over a finger that came down elsewhere, and follows it until it lifts.
    void follow(const Pointer& pointer);

    void on_update() override;
    void on_disable() override;
    void press(const Pointer& pointer) override { drag(pointer); }
    void drag(const Pointer& pointer) override;

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    void follow_keys(Vec2 push);
    static constexpr int no_finger = -1000;
    int followed_ = no_finger;
    bool keyed_ = false;
};

/// A wheel turned by dragging round its centre. Its value counts turns, rising clockwise.
class Knob : public Control {
public:
    /// Fires on every change, also from code.
    Event<float> on_change;
    float min_value = 0, max_value = 4;
    /// Turns with the value, upright at each whole number.
    Ref<Object> face;
    /// Held keys turn it by `key_speed` turns a second; let go, it runs back to the middle of its range.
    std::vector<Key> less_keys, more_keys;
    float key_speed = 2.5f;

    float value() const { return value_; }
    void set_value(float value);
    void set_value_silently(float value);

    void on_update() override;
    void press(const Pointer& pointer) override;
    void drag(const Pointer& pointer) override;

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    float angle_of(const Pointer& pointer) const;
    float value_ = 0, finger_angle_ = 0;
    bool centring_ = false;
};

/// A field of saturation and brightness with a strip of hues at its right. It builds its own children.
class ColorPicker : public Control {
public:
    /// Fires for what the player picks, never for `set_color`.
    Event<Color> on_change;

    Color color() const { return Color::from_hsv(hsv_); }
    void set_color(Color color);

    void on_create() override;
    void press(const Pointer& pointer) override;
    void drag(const Pointer& pointer) override;

protected:
    std::string bound_name() const override { return on_change.name(); }

private:
    void show_color();
    Vec3 hsv_{0, 0, 1};
    Ref<Image> field_, strip_;
    Ref<Rect> field_mark_, strip_mark_;
    bool on_strip_ = false;
};

}  // namespace brinehold
