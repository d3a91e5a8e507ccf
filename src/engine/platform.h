#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace brinehold {

enum class PlatformKind { desktop, android, ios };

/// What the machine does on request, apart from drawing and sound. The base class does nothing.
class Device {
public:
    virtual ~Device() = default;
    virtual PlatformKind kind() const { return PlatformKind::desktop; }
    virtual void vibrate() {}
    /// Hands an address to the system's own handler.
    virtual void open_url(std::string_view /*url*/) {}
    virtual void set_target_frame_rate(int /*frames_per_second*/) {}
    /// Shows or hides the on-screen keyboard, where there is one.
    virtual void set_text_entry(bool /*on*/) {}
};

/// The outside world, handed to a scene. A headless run swaps these parts and no other code knows.
/// The parts outlive the scene; one that a test does not need may be left out.
struct Platform {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Input* input = nullptr;
    Device* device = nullptr;
    Typesetter* typesetter = nullptr;
    /// The player's data folder.
    FileSystem* files = nullptr;
    Preferences* preferences = nullptr;
    /// What ships with the game.
    Content* content = nullptr;
    /// None gives a silent game.
    AudioDevice* audio = nullptr;
    /// None draws nothing and captures nothing.
    Renderer* renderer = nullptr;
    OnlineServices* online = nullptr;
    /// One decimal number.
    std::string version = BRINEHOLD_VERSION;
};

}  // namespace brinehold
