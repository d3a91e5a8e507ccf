#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/driver/screen_reader.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"

namespace brinehold {

class JournaledFileSystem;
class LoopbackDevice;

/// A command could not be carried out, an expectation failed, or the game logged an error.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The drive was asked to stop from outside. Not a std::exception, so that nothing that reports failures on its way
/// out takes it for one.
struct DriveStopped {};

/// A machine that only remembers what it was asked to do.
class RecordingDevice final : public Device {
public:
    int vibrations = 0;
    std::vector<std::string> opened_urls;

    void vibrate() override { ++vibrations; }
    void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
};

struct DriverOptions {
    std::uint64_t seed = 1;
    DateTime now{2026, 6, 1, 12};
    Vec2 size{1280, 720};
    /// Shows every frame in a window, at the pace of real time.
    bool window = false;
    /// Empty: the game's own.
    std::filesystem::path content;
    OnlineServices* online = nullptr;
    /// Mixed a frame at a time, so that sounds end as they would through speakers.
    LoopbackDevice* audio = nullptr;
    /// Asked before each frame and each command; true stops the drive with DriveStopped.
    std::function<bool()> asked_to_stop;
};

/// The target that is this point of the screen.
std::string pixel_target(Vec2 pixel);
/// As scripts spell it: "w", "space", "back" ...
std::string key_name(Key key);

/// Plays the whole game as a player can, in simulated time at 60 frames a second.
///
/// A `target` is a control's name, a visible text in double quotes, or "X,Y" in pixels. Whatever fails throws
/// DriveError, as does any frame in which the game logs an error.
class Driver {
public:
    static constexpr float frame_seconds = 1.0f / 60;

    /// The game does not run until `start`.
    Driver(FileSystem& files, DriverOptions options);
    ~Driver();

    /// Starts the game and runs it until the home page is up, or its build has failed. A game that is running ends
    /// without warning, as if it were killed: what it has not yet committed is lost.
    void start();
    Scene& scene() const;
    /// Lands what was saved between frames, as the end of the next frame would.
    void commit_saves();
    ManualClock& clock() { return clock_; }
    /// Every draw of the game comes from it; a test that repeats a scene puts a fresh one in its place.
    RandomSource& random() { return random_; }
    Input& input() { return input_; }
    RecordingDevice& device() { return device_; }
    Renderer& renderer();
    /// Simulated seconds since the first start.
    float seconds_played() const { return float(frames_played_) * frame_seconds; }
    /// Every warning so far.
    const std::vector<std::string>& warnings() const { return warnings_; }

    // ---- Looking

    std::string screen() const;
    std::vector<SeenText> texts() const { return visible_texts(scene()); }
    std::vector<SeenControl> controls() const { return reachable_controls(scene()); }
    /// Some visible text contains it.
    bool shows(std::string_view text) const;
    bool can_reach(const std::string& target) const;
    /// Where a finger goes to work the target.
    Vec2 locate(const std::string& target) const;
    void shot(const std::filesystem::path& file);

    // ---- Acting

    /// Lets half a second pass afterwards.
    void tap(const std::string& target);
    void hold(const std::string& target);
    void release(const std::string& target);
    /// Lets go at its end, unless the target was being held.
    void drag(const std::string& target, Vec2 pixels, float seconds);
    /// Puts the finger that holds `target` at a pixel, from the next frame on.
    void move_finger(const std::string& target, Vec2 pixel);
    /// Drags the lists on the screen until the target can be reached.
    void scroll_to(const std::string& target);
    void press_key(Key key);
    void type(const std::string& text);
    /// Taps message cards until the strip has closed.
    void dismiss();

    // ---- Letting time pass

    void step();
    /// One frame that takes this long, as when the machine hangs or sleeps.
    void stall(float seconds);
    void wait(float seconds);
    /// Throws DriveStopped if the drive has been asked to stop.
    void stop_if_asked() const;
    /// `what` is for the message if it does not come true in time.
    void until(const std::string& what, const std::function<bool()>& condition, float limit_seconds = 600);

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    void run_frame(float seconds);
    std::optional<Vec2> find(const std::string& target) const;
    Finger& held_finger(const std::string& target);
    bool scroll_list(const SeenControl& list, float direction, const std::string& target);

    DriverOptions options_;
    FileSystem& files_;
    std::vector<std::string> warnings_, errors_;
    LogListener log_;
    ManualClock clock_;
    RandomSource random_;
    Input input_;
    RecordingDevice device_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<JournaledFileSystem> folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<class Monitor> monitor_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, Finger> fingers_;
    long frames_played_ = 0;
};

}  // namespace brinehold
