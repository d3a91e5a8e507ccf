#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/maths.h"
#include "engine/fwd.h"

namespace brinehold {

/// Menus muffle the world (sea, engines, music) and leave the effects clear.
enum class AudioBus { effects, world };

/// Where the mix goes.
class AudioDevice {
public:
    /// 0 is none.
    using Voice = std::uint32_t;
    struct VoiceSettings {
        float gain = 1, pitch = 1;
        /// Hz.
        float low_pass = 22000;
        /// Towards the sound, in the listener's frame; zero for one that comes from nowhere.
        Vec3 direction{0};
    };

    virtual ~AudioDevice() = default;
    /// None if the device has no voice free.
    virtual Voice start(const std::shared_ptr<AudioClip>& clip, bool loop, float from_seconds,
                        const VoiceSettings& settings) = 0;
    virtual void adjust(Voice voice, const VoiceSettings& settings) = 0;
    /// Frees the voice: at once, or once its last samples have played.
    virtual void release(Voice voice, bool let_finish) = 0;
};

}  // namespace brinehold
