#include "engine/backend/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/audio/audio.h"

namespace brinehold {

namespace {
/// The library's low-pass is a shelf that is set by its gain at this frequency.
constexpr float shelf_hertz = 5000;
/// A longer clip is made off the main thread, and joins in when it is ready.
constexpr float longest_instant_clip = 6;
/// A voice that was turned down has certainly fallen silent after so many of its samples.
constexpr int fade_samples = AudioClip::sample_rate / 10;

/// Makes up for the library spreading each sound over two speakers. Its limiter catches a pile-up.
constexpr float output_gain = 1.8f;

/// The default, linear one mirrors these low-rate clips into a fizz above their own range.
ALint cleanest_resampler() { return alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1; }

ALint play_offset(ALuint source) {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

float shelf_gain(float cutoff) { return cutoff >= 20000 ? 1 : 1 / (1 + std::pow(shelf_hertz / cutoff, 3.0f)); }

class OpenAl final : public LoopbackDevice {
public:
    OpenAl(ALCdevice* device, std::vector<ALCint> attributes) : device_(device) {
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context_ = alcCreateContext(device, attributes.data());
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, output_gain);
        alGenFilters(1, &filter_);
        alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ~OpenAl() override {
        for (const Released& released : finishing_) alDeleteSources(1, &released.source);
        for (const auto& [clip, sound] : sounds_) alDeleteBuffers(1, &sound.buffer);
        alDeleteFilters(1, &filter_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Voice start(const ClipPtr& clip, bool loop, float from_seconds, const VoiceSettings& settings) override {
        std::erase_if(finishing_, delete_if_silent);
        const ALuint buffer = buffer_of(clip);
        ALuint source = 0;
        if (buffer) alGenSources(1, &source);
        if (!source) return 0;
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcei(source, AL_LOOPING, loop);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, cleanest_resampler());
        alSourcef(source, AL_SEC_OFFSET, from_seconds);
        adjust(source, settings);
        alSourcePlay(source);
        return source;
    }

    void adjust(Voice voice, const VoiceSettings& settings) override {
        alSourcef(voice, AL_GAIN, settings.gain);
        alSourcef(voice, AL_PITCH, std::max(settings.pitch, 0.01f));
        // The library is right-handed.
        alSource3f(voice, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
        alFilterf(filter_, AL_LOWPASS_GAINHF, shelf_gain(settings.low_pass));
        alSourcei(voice, AL_DIRECT_FILTER, ALint(filter_));
    }

    void release(Voice voice, bool let_finish) override {
        std::erase_if(finishing_, delete_if_silent);
        // Stopping it in mid-wave would click, whereas a change of gain is eased over the next block that is mixed.
        if (!let_finish) alSourcef(voice, AL_GAIN, 0);
        alSourcei(voice, AL_LOOPING, AL_FALSE);
        finishing_.push_back({voice, let_finish ? std::nullopt : std::optional(play_offset(voice))});
    }

    std::vector<Vec2> record(float seconds) override {
        std::vector<Vec2> mix(std::size_t(seconds * sample_rate));
        alcRenderSamplesSOFT(device_, mix.data(), ALCsizei(mix.size()));
        return mix;
    }

private:
    struct Sound {
        std::future<std::vector<float>> samples;
        ALuint buffer = 0;
    };

    struct Released {
        ALuint source;
        /// The sample at which it was turned down, if it was.
        std::optional<ALint> faded_at;
    };

    static bool delete_if_silent(const Released& released) {
        ALint state = 0;
        alGetSourcei(released.source, AL_SOURCE_STATE, &state);
        const bool faded =
            released.faded_at && std::abs(play_offset(released.source) - *released.faded_at) > fade_samples;
        const bool silent = state != AL_PLAYING || faded;
        if (silent) alDeleteSources(1, &released.source);
        return silent;
    }

    /// 0 while the clip is still being made.
    ALuint buffer_of(const ClipPtr& clip) {
        Sound& sound = sounds_[clip];
        if (sound.buffer) return sound.buffer;
        const auto policy = clip->seconds() > longest_instant_clip ? std::launch::async : std::launch::deferred;
        if (!sound.samples.valid()) sound.samples = std::async(policy, [clip] { return clip->render(); });
        if (sound.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

        // Sixteen bits are as many as a listener can tell apart, and take half the memory of the made samples.
        const std::vector<float> samples = sound.samples.get();
        std::vector<std::int16_t> kept(samples.size());
        std::ranges::transform(samples, kept.begin(), [](float sample) {
            return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        });
        alGenBuffers(1, &sound.buffer);
        alBufferData(sound.buffer, AL_FORMAT_MONO16, kept.data(), ALsizei(kept.size() * sizeof(std::int16_t)),
                     AudioClip::sample_rate);
        return sound.buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint filter_ = 0;
    std::map<ClipPtr, Sound> sounds_;
    std::vector<Released> finishing_;
};
}  // namespace

std::unique_ptr<AudioDevice> open_speakers() {
    // A machine without sound is no fault, but the system's sound libraries fill the terminal over it.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device ? std::make_unique<OpenAl>(device, std::vector<ALCint>{}) : nullptr;
}

std::unique_ptr<LoopbackDevice> open_loopback() {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) throw std::runtime_error("the sound library has no loopback device");
    const std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackDevice::sample_rate};
    return std::make_unique<OpenAl>(device, attributes);
}

}  // namespace brinehold
