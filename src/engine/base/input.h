#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace brinehold {

/// `back` is Escape and the phone's back key.
// clang-format off
enum class Key {
    none, back, space, enter, left, right, up, down, plus, minus,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
};
// clang-format on

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// One finger in one frame. Pixels, origin bottom left. On a desktop the mouse is a finger while its button is down.
struct Touch {
    int finger_id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position{0};
    /// Since the previous frame.
    Vec2 delta{0};

    bool over() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// What the player is doing this frame. Events may arrive at any time and show from the next frame on;
/// a finger or key that goes down and up between two frames is down for one frame.
class Input {
public:
    Vec2 screen_size() const { return screen_size_; }
    /// In the order in which the fingers came down.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int finger_id) const;
    /// The mouse, or the finger that moved last.
    Vec2 pointer_position() const { return pointer_; }
    /// Notches of the mouse wheel this frame, positive away from the player.
    float wheel() const { return wheel_; }
    /// The wheel where no scroll view took it: the pixels by which two fingers would have spread this frame.
    float wheel_pinch() const { return wheel_taken_ ? 0 : wheel_ * pinch_pixels_per_notch; }
    void take_wheel() { wheel_taken_ = true; }

    bool held(Key key) const;
    bool pressed(Key key) const;
    const std::vector<Key>& pressed_keys() const { return pressed_; }
    /// UTF-8 typed this frame, with a "\b" for each backspace so that it keeps its place among the letters.
    const std::string& typed() const { return typed_; }

    bool has_tilt_sensor() const { return acceleration_.has_value(); }
    /// Gravity in g: x to the screen's right, y to its top, z out of it. Lying flat it is (0, 0, -1).
    Vec3 acceleration() const { return acceleration_.value_or(Vec3{0, 0, -1}); }

    // What the backend and the driver feed in.
    void resize(Vec2 pixels) { screen_size_ = pixels; }
    void finger_down(int finger_id, Vec2 position) { queue({finger_id, TouchPhase::began, position}); }
    void finger_move(int finger_id, Vec2 position) { queue({finger_id, TouchPhase::moved, position}); }
    void finger_up(int finger_id, Vec2 position) { queue({finger_id, TouchPhase::ended, position}); }
    void hover(Vec2 position) { pointer_ = position; }
    void turn_wheel(float notches) { next_wheel_ += notches; }
    void set_key(Key key, bool down) { key_events_.push_back({key, down}); }
    void type(const std::string& text) { next_typed_ += text; }
    void tilt(Vec3 acceleration) { acceleration_ = acceleration; }
    /// Lifts every finger and key, as when the window loses the focus.
    void release_all();

    /// Makes what has been fed in the state of the new frame. The scene calls this.
    void begin_frame();

private:
    static constexpr float pinch_pixels_per_notch = 40;
    struct KeyEvent {
        Key key;
        bool down;
    };

    void queue(Touch event) { finger_events_.push_back(event); }
    bool apply(const Touch& event);
    bool apply(KeyEvent event);

    Vec2 screen_size_{1280, 720};
    Vec2 pointer_{0};
    std::vector<Touch> touches_, finger_events_;
    std::vector<KeyEvent> key_events_;
    std::vector<Key> held_, pressed_;
    std::string typed_, next_typed_;
    float wheel_ = 0, next_wheel_ = 0;
    bool wheel_taken_ = false;
    std::optional<Vec3> acceleration_;
};

}  // namespace brinehold
