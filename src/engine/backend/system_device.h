#pragma once

#include <filesystem>

#include "engine/base/input.h"
#include "engine/platform.h"

struct _SDL_Haptic;
struct _SDL_Sensor;
union SDL_Event;

namespace brinehold {

/// The real machine: its fingers, mouse, keys and tilt sensor, its vibrator and its address handler.
class SystemDevice final : public Device {
public:
    SystemDevice();
    ~SystemDevice() override;

    /// Feeds what has happened since the last call into `input`. False once the player has asked to quit.
    bool poll(Input& input);
    int target_frame_rate() const { return target_frame_rate_; }

    PlatformKind kind() const override;
    void vibrate() override;
    void open_url(std::string_view url) override;
    void set_target_frame_rate(int frames_per_second) override { target_frame_rate_ = frames_per_second; }
    void set_text_entry(bool on) override;

private:
    void feed_finger(const SDL_Event& event, Input& input);

    _SDL_Sensor* accelerometer_ = nullptr;
    _SDL_Haptic* vibrator_ = nullptr;
    /// The system's ids of the fingers that are down. A finger's id in the game is its place here, plus one.
    std::vector<std::optional<std::int64_t>> fingers_;
    int target_frame_rate_ = 60;
};

/// Where the system wants this user's saves. Throws if it cannot say.
std::filesystem::path user_data_folder();
/// The game's data files, which lie beside the program wherever it is started from.
std::filesystem::path installed_content_folder();

}  // namespace brinehold
