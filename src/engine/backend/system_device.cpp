/*
 * Turns SDL's event queue into calls on an `Input`, and gives the game vibration, links, text
 * entry and its folders. The constructor starts the subsystems and opens the devices that later
 * calls rely on; a device that could not be opened stays null and is passed over. `poll` then
 * drains the queue, and small helpers translate each event into game keys, pixels or gravity.
 * Mouse and touch share one set of finger ids, with the mouse as 0 and touches from 1 up.
 */
#include "engine/backend/system_device.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace brinehold {

namespace {
constexpr int mouse_finger = 0;
constexpr Uint32 subsystems = SDL_INIT_EVENTS | SDL_INIT_SENSOR;

/// Letters go by their place on the keyboard, so that WASD stay together in every layout.
Key key_of(SDL_Scancode code) {
    // Relies on the letters of `Key` being consecutive, as SDL's are: the scancode for D lies 3
    // past A, and so gives `Key::a` + 3.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::a) + code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::back;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::enter;

        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_RIGHT: return Key::right;
        case SDL_SCANCODE_UP: return Key::up;
        case SDL_SCANCODE_DOWN: return Key::down;
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS: return Key::plus;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS: return Key::minus;
        default: return Key::none;
    }
}

/// From fractions of the window, measured from its top left.
Vec2 to_pixels(Vec2 fraction, const Input& input) { return Vec2{fraction.x, 1 - fraction.y} * input.screen_size(); }

// In a window 800 points wide on a screen of 1600 pixels, x = 400 is the fraction 0.5 and becomes
// pixel 800.
Vec2 mouse_pixels(Uint32 window_id, int x, int y, const Input& input) {
    // On a dense display a window's points are not pixels.
    glm::ivec2 points = input.screen_size();
    // If the window is not found, `points` keeps the size in pixels and the scale is 1.
    if (SDL_Window* window = SDL_GetWindowFromID(window_id)) SDL_GetWindowSize(window, &points.x, &points.y);
    // The floor of 1 prevents a division by zero when a size is 0.
    return to_pixels(Vec2(x, y) / Vec2(glm::max(points, 1)), input);
}

void feed_mouse(const SDL_Event& event, Input& input) {
    if (event.type == SDL_MOUSEMOTION) {
        // SDL also makes mouse events out of touches. Those fingers already arrive through
        // `feed_finger` and would count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 at = mouse_pixels(event.motion.windowID, event.motion.x, event.motion.y, input);
        input.hover(at);
        input.finger_move(mouse_finger, at);
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at = mouse_pixels(event.button.windowID, event.button.x, event.button.y, input);
        event.type == SDL_MOUSEBUTTONDOWN ? input.finger_down(mouse_finger, at) : input.finger_up(mouse_finger, at);
    }
}

void feed_key(const SDL_KeyboardEvent& event, Input& input) {
    const Key key = key_of(event.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    // SDL sends no text event for backspace, so it is typed here. Repeats are let through, so that
    // holding it goes on deleting, while `set_key` below hears only real presses and releases.
    if (down && event.keysym.scancode == SDL_SCANCODE_BACKSPACE) input.type("\b");
    if (key != Key::none && !event.repeat) input.set_key(key, down);
}

/// The sensor reports the push against gravity, in m/s², in the axes of the device held upright.
Vec3 gravity_on_screen(const float* push) {
    // Gravity is the opposite of the push, in units of g: a device held upright reports about (0,
    // 9.8, 0), which becomes (0, -1, 0).
    const Vec3 gravity = -Vec3{push[0], push[1], push[2]} / SDL_STANDARD_GRAVITY;
    if (SDL_strcmp(SDL_GetPlatform(), "Linux") == 0) return gravity;
    switch (SDL_GetDisplayOrientation(0)) {
        // Turns the device's axes into the screen's. With its right side up, gravity is (-1, 0, 0)
        // in the device's axes and comes out as (0, -1, 0), down the screen.
        case SDL_ORIENTATION_LANDSCAPE: return {-gravity.y, gravity.x, gravity.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {gravity.y, -gravity.x, gravity.z};
        default: return gravity;
    }
}

// Takes ownership of a string that SDL allocated and frees it once copied. A null `path` throws
// with SDL's reason.
std::filesystem::path take_path(char* path, const char* what) {
    if (!path) throw std::runtime_error(std::string("cannot find ") + what + ": " + SDL_GetError());
    const std::filesystem::path copy = path;
    SDL_free(path);
    return copy;
}
}  // namespace

SystemDevice::SystemDevice() {
    // Makes Android deliver its back button as a key, which `key_of` maps to `Key::back`.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_InitSubSystem(subsystems);
    // A desktop starts with it on, and an input method would then swallow the helm's letter keys.
    SDL_StopTextInput();
    // Stops at the first accelerometer that opens; one that fails leaves the pointer null, and the
    // search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    if (kind() != PlatformKind::desktop && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) vibrator_ = SDL_HapticOpen(0);
    // Rumble has to be set up before `vibrate` can play it.
    if (vibrator_) SDL_HapticRumbleInit(vibrator_);
}

SystemDevice::~SystemDevice() {
    // The handles are closed before the subsystem that owns the sensor is shut down.
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (vibrator_) SDL_HapticClose(vibrator_);
    SDL_QuitSubSystem(subsystems);
}

bool SystemDevice::poll(Input& input) {
    // While a sensor is open but `input` reports none, its present acceleration is passed back to
    // `tilt`, without waiting for the first sensor event.
    if (accelerometer_ && !input.has_tilt_sensor()) input.tilt(input.acceleration());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Returns at once, leaving later events in the queue.
            case SDL_QUIT: return false;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: feed_finger(event, input); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP: feed_mouse(event, input); break;
            case SDL_MOUSEWHEEL: input.turn_wheel(event.wheel.preciseY); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: feed_key(event.key, input); break;
            case SDL_TEXTINPUT: input.type(event.text.text); break;
            case SDL_SENSORUPDATE: input.tilt(gravity_on_screen(event.sensor.data)); break;
            case SDL_WINDOWEVENT:
                // Releases that happen while another window has the focus may never arrive, so
                // everything is let go now. A finger still down has lost its slot, and its
                // movements are ignored until it is pressed anew.
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
                fingers_.clear();
                input.release_all();
                break;
            default: break;
        }
    }
    return true;
}

void SystemDevice::feed_finger(const SDL_Event& event, Input& input) {
    // These touches are made by SDL from the mouse, which `feed_mouse` handles.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    auto slot = std::ranges::find(fingers_, std::optional<std::int64_t>(event.tfinger.fingerId));
    if (slot == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // Takes the first free slot before growing the list. If fingers 1 and 2 are down and 1
        // lifts, the next press becomes 1 while the other stays 2.
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = event.tfinger.fingerId;
    }
    const int id = mouse_finger + 1 + int(slot - fingers_.begin());
    const Vec2 at = to_pixels({event.tfinger.x, event.tfinger.y}, input);
    if (event.type == SDL_FINGERDOWN) input.finger_down(id, at);
    if (event.type == SDL_FINGERMOTION) input.finger_move(id, at);
    if (event.type == SDL_FINGERUP) {
        input.finger_up(id, at);
        // The slot is emptied, not erased, since erasing would shift the ids of the fingers after
        // it.
        slot->reset();
    }
}

PlatformKind SystemDevice::kind() const {
    const std::string_view name = SDL_GetPlatform();
    return name == "Android" ? PlatformKind::android : name == "iOS" ? PlatformKind::ios : PlatformKind::desktop;
}

void SystemDevice::vibrate() {
    if (vibrator_) SDL_HapticRumblePlay(vibrator_, 0.8f, 250);
}

void SystemDevice::open_url(std::string_view url) {
    // The copy supplies the closing zero that a `string_view` need not have. Failure is only
    // logged.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) log_warning(std::string("cannot open a link: ") + SDL_GetError());
}

void SystemDevice::set_text_entry(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

std::filesystem::path user_data_folder() {
    return take_path(SDL_GetPrefPath("", "brinehold"), "the user's data folder");
}

std::filesystem::path installed_content_folder() {
    // Only the program's folder is looked up; whether `content` exists in it is not checked.
    return take_path(SDL_GetBasePath(), "the program's folder") / "content";
}

}  // namespace brinehold
