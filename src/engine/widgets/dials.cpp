/*
 * Turns drags and held keys into a stick's direction, a knob's turns and a picked colour. For
 * stick and knob, fingers and keys alike pass through `set_value`, which limits the value and
 * fires `on_change` only if it moved; `on_update` handles the keys and the way back to rest. The
 * picker stores hue, saturation and brightness instead of a colour, and places its marks from
 * them.
 */
#include "engine/widgets/dials.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/image.h"

namespace brinehold {

namespace {
/// How fast a stick's handle chases the keys or its centre, per second.
constexpr float stick_rate = 14;
/// The share of a colour picker's width that its strip of hues takes.
constexpr float hue_strip_share = 0.18f;

// Two keys held give (1, 1), which becomes about (0.71, 0.71), so a diagonal is no stronger than a
// straight push. Zero is never normalized.
Vec2 within_unit_circle(Vec2 v) { return glm::length(v) > 1 ? glm::normalize(v) : v; }

Image& add_image(Rect& rect, Sprite sprite = {}) {
    Image& image = rect.object().add<Image>();
    image.sprite = std::move(sprite);
    image.keeps_aspect = false;
    return image;
}

Rect& add_mark(Rect& parent) {
    Rect& mark = parent.add_child("mark").place(Vec2{0.5f}, Vec2{0}, Vec2{20});
    for (const auto& [color, rim, inset] : {std::tuple{Color::black, 5.0f, 0.0f}, {Color::white, 3.0f, 1.0f}}) {
        Image& ring = add_image(mark.add_child().stretch(inset));
        ring.color = color;
        ring.corner_radius = 10;
        ring.rim = rim;
    }
    return mark;
}

Vec2 fraction_across(const Rect& rect, Vec2 pixel) {
    return glm::clamp((rect.screen_to_local(pixel) - rect.area().min) / rect.extent(), 0.0f, 1.0f);
}
}  // namespace

// ---- Joystick

Vec2 Joystick::value() const { return within_unit_circle(handle->position / radius); }

void Joystick::set_value(Vec2 value) {
    const Vec2 before = std::exchange(handle->position, within_unit_circle(value) * radius);
    if (handle->position != before) on_change(this->value());
}

void Joystick::drag(const Pointer& pointer) {
    set_value((rect().screen_to_local(pointer.position) - rect().area().centre()) / radius);
}

void Joystick::follow(const Pointer& pointer) {
    followed_ = pointer.id;
    drag(pointer);
}

void Joystick::on_update() {
    const Touch* touch = input().touch(followed_);
    // A followed finger comes first, then one that pressed the stick itself, then keys; the spring
    // back runs only when all three are absent.
    if (touch && !touch->over()) return drag({touch->finger_id, touch->position, touch->delta});
    followed_ = no_finger;
    if (pressed()) return;

    const Vec2 push{key_axis(left_keys, right_keys), key_axis(down_keys, up_keys)};
    // `keyed_` lets one more call through after the keys are let go, in which `on_release` fires;
    // easing starts a frame later.
    if (push != Vec2{0} || keyed_) return follow_keys(push);
    const Vec2 eased = lerp(value(), Vec2{0}, stick_rate * scene().unscaled_frame_time());
    set_value(glm::length(eased) < 0.01f ? Vec2{0} : eased);
}

void Joystick::follow_keys(Vec2 push) {
    const bool was_keyed = std::exchange(keyed_, push != Vec2{0});
    if (!keyed_) return on_release();
    if (!was_keyed) on_press();
    set_value(lerp(value(), within_unit_circle(push), stick_rate * scene().unscaled_frame_time()));
}

void Joystick::on_disable() {
    followed_ = no_finger;
    keyed_ = false;
}

// ---- Knob

void Knob::set_value(float value) {
    const float before = value_;
    set_value_silently(value);
    if (value_ != before) on_change(value_);
}

void Knob::set_value_silently(float value) {
    value_ = std::clamp(value, min_value, max_value);
    // 1.25 turns leave 0.25, which is -90 degrees: a quarter turn clockwise.
    if (face) face->set_local_euler({0, 0, -360 * repeat(value_, 1)});
}

float Knob::angle_of(const Pointer& pointer) const {
    const Vec2 offset = pointer.position - rect().screen_area().centre();
    // With x first the angle is 0 straight up and grows clockwise: a finger right of the centre
    // gives 90.
    return degrees(std::atan2(offset.x, offset.y));
}

void Knob::press(const Pointer& pointer) {
    finger_angle_ = angle_of(pointer);
    centring_ = false;
}

void Knob::drag(const Pointer& pointer) {
    // The angle moves on even while the value is stuck at a limit, so turning back takes effect at
    // once.
    const float before = std::exchange(finger_angle_, angle_of(pointer));
    set_value(value_ + delta_angle(before, finger_angle_) / 360);
}

void Knob::on_update() {
    const float direction = key_axis(less_keys, more_keys);
    const float step = key_speed * scene().frame_time();
    if (direction != 0) {
        centring_ = true;
        set_value(value_ + direction * step);
    } else if (centring_) {
        // Only keys start this, so a knob left by a finger stays where it is. For 0..4 the middle
        // is 2, approached at 5 turns a second.
        const float middle = (min_value + max_value) / 2;
        set_value(move_towards(value_, middle, 2 * step));
        centring_ = value_ != middle;
    }
}

// ---- ColorPicker

void ColorPicker::on_create() {
    static const TexturePtr whitening = make_texture(32, 2, [](Vec2 uv) { return Color::white.with_alpha(1 - uv.x); });
    static const TexturePtr hues = make_texture(2, 96, [](Vec2 uv) { return Color::from_hsv({uv.y, 1, 1}); });

    Rect& field = rect().add_child("field").stretch(0, 0, 8, 0);
    field.anchor_max.x = 1 - hue_strip_share;
    field_ = add_image(field);
    // White fades out to the right over the pure hue, and black fades in downwards, so x reads as
    // saturation and y as brightness.
    add_image(field.add_child(), whitening);
    Image& darkening = add_image(field.add_child());
    darkening.color = Color::clear;
    darkening.bottom_color = Color::black;
    field_mark_ = add_mark(field);

    Rect& strip = rect().add_child("hues");
    strip.anchor_min.x = 1 - hue_strip_share;
    strip_ = add_image(strip, hues);
    strip_mark_ = add_mark(strip);
    show_color();
}

void ColorPicker::set_color(Color color) {
    hsv_ = color.hsv();
    if (field_) show_color();
}

void ColorPicker::show_color() {
    field_->color = Color::from_hsv({hsv_.x, 1, 1});
    field_mark_->anchor_min = field_mark_->anchor_max = {hsv_.y, hsv_.z};
    strip_mark_->anchor_min = strip_mark_->anchor_max = {0.5f, hsv_.x};
}

void ColorPicker::press(const Pointer& pointer) {
    // Left of the strip the fraction is clamped to 0, which means the field. The choice holds
    // until the next press, so a drag across the border keeps changing the same part.
    on_strip_ = fraction_across(strip_->rect(), pointer.position).x > 0;
    drag(pointer);
}

void ColorPicker::drag(const Pointer& pointer) {
    const Vec2 at = fraction_across((on_strip_ ? strip_ : field_)->rect(), pointer.position);
    // The hue survives here even at zero saturation or brightness, where the colour itself no
    // longer tells it.
    const Vec3 before = std::exchange(hsv_, on_strip_ ? Vec3{at.y, hsv_.y, hsv_.z} : Vec3{hsv_.x, at});
    show_color();
    if (hsv_ != before) on_change(color());
}

}  // namespace brinehold
