#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace brinehold {

/// The machine's sound output, or none if it has none.
std::unique_ptr<AudioDevice> open_speakers();

/// A device that mixes into memory.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int sample_rate = 44100;
    /// The next stretch of the mix, as left and right samples.
    virtual std::vector<Vec2> record(float seconds) = 0;
};
/// Throws if the sound library has no loopback.
std::unique_ptr<LoopbackDevice> open_loopback();

}  // namespace brinehold
