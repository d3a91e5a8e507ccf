/*
 * Keeps time for playing sounds and passes the audible ones to the audio device. A source enters
 * the mixer's list in `begin` and leaves it in `stop`. At the end of a frame the mixer sets the
 * voice of the sources in that list, moves their cursors on by the scene's unscaled time, and
 * wraps or stops those that have reached their end. Without a device only the voices are left out.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brinehold {

namespace {
constexpr float silent_decibels = -80;
constexpr float open_hertz = 22000;

/// Falls off with distance as sound does, and is bent to reach nothing at the edge of its range.
float distance_gain(float distance, float near, float far) {
    // The floor on distance avoids a division by zero. With near 1 and far 100, a distance of 50.5
    // gives 1/50.5 times one half, about 0.01.
    return std::min(1.0f, near / std::max(distance, 1e-3f)) * (1 - smooth_step(near, far, distance));
}
}  // namespace

AudioClip::AudioClip(std::string name, float seconds, std::function<void(std::vector<float>&)> synthesise)
    : name_(std::move(name)), seconds_(seconds), synthesise_(std::move(synthesise)) {}

std::vector<float> AudioClip::render() const {
    // Half a second makes 11025 samples, which start at zero and stay silent if there is no
    // synthesiser.
    std::vector<float> samples(std::size_t(std::lround(seconds_ * sample_rate)));
    if (synthesise_) synthesise_(samples);
    return samples;
}

AudioSource::~AudioSource() { stop(); }

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

// Stops the old sound first, so even a call that is then refused ends what was playing.
void AudioSource::begin(ClipPtr sound, bool looping) {
    stop();
    if (!sound || !enabled() || !object().active()) return;
    sounding_ = std::move(sound);
    looping_ = looping;
    cursor_ = 0;
    mixer_ = &scene().system<AudioMixer>();
    mixer_->playing_.push_back(this);
}

// The early return lets it be called again at no cost, and guards `mixer_`, which is null until
// the first sound begins.
void AudioSource::stop() {
    if (!sounding_) return;
    mixer_->silence(*this);
    std::erase(mixer_->playing_, this);
    sounding_ = nullptr;
}

OrderedMap<float> AudioMixer::open_parameters() {
    OrderedMap<float> parameters;
    parameters.add("master", 0);
    parameters.add("low_pass", open_hertz);
    parameters.add("low_pass_global", open_hertz);
    return parameters;
}

void AudioMixer::end_frame() {
    // Walks a copy, because `stop` erases the source from `playing_`.
    for (AudioSource* source : std::vector(playing_)) {
        if (scene_.platform().audio) sound(*source);
        const float length = source->sounding_->seconds();
        source->cursor_ += scene_.unscaled_frame_time() * std::max(source->pitch, 0.0f);
        if (source->cursor_ < length) continue;
        if (source->looping_ && length > 0) {
            source->cursor_ = repeat(source->cursor_, length);
        } else {
            // Released here so that its last samples are heard. The voice is zeroed in the same
            // step, so the `silence` inside `stop` finds nothing to cut off.
            if (source->voice_) scene_.platform().audio->release(std::exchange(source->voice_, 0), true);
            source->stop();
        }
    }
}

void AudioMixer::sound(AudioSource& source) {
    const float master = get_float("master");
    // A master of -20 dB multiplies the volume by 0.1; at -80 or below the gain is exactly 0,
    // which takes the silent branch further down.
    AudioDevice::VoiceSettings settings{
        .gain = master <= silent_decibels ? 0 : clamp01(source.volume) * std::pow(10.0f, master / 20),
        .pitch = source.pitch,
        .low_pass =
            std::min(get_float("low_pass_global"), source.bus == AudioBus::world ? get_float("low_pass") : open_hertz),
    };
    if (source.spatial && listener) {
        const Vec3 offset = glm::conjugate(listener->rotation()) * (source.object().position() - listener->position());
        settings.gain *= distance_gain(glm::length(offset), source.min_distance, source.max_distance);
        settings.direction = normalized(offset);
    }

    // What cannot be heard takes no voice, and its clip is not even made.
    AudioDevice& device = *scene_.platform().audio;
    if (settings.gain <= 0)
        silence(source);
    else if (source.voice_)
        device.adjust(source.voice_, settings);
    else
        source.voice_ = device.start(source.sounding_, source.looping_, source.cursor_, settings);
}

void AudioMixer::silence(AudioSource& source) {
    if (source.voice_) scene_.platform().audio->release(std::exchange(source.voice_, 0), false);
}

}  // namespace brinehold
