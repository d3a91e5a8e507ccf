#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/scene.h"

namespace brinehold {

/// A mono sound. Its length is known at once; its samples are made the first time that a device plays it.
class AudioClip {
public:
    static constexpr int sample_rate = 22050;

    /// `synthesise` fills a silent buffer of the clip's length with samples of -1..1.
    AudioClip(std::string name, float seconds, std::function<void(std::vector<float>&)> synthesise);

    const std::string& name() const { return name_; }
    float seconds() const { return seconds_; }
    std::vector<float> render() const;

private:
    std::string name_;
    float seconds_;
    std::function<void(std::vector<float>&)> synthesise_;
};
using ClipPtr = std::shared_ptr<AudioClip>;

/// Plays one clip at a time from its object's place. Deactivating it stops the sound. Whether it is playing follows
/// the scene's clock and not the device, so a silent game behaves the same.
class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool play_on_enable = false;
    /// Heard from where it is: at full volume within `min_distance`, fading to nothing at `max_distance`.
    bool spatial = false;
    float min_distance = 1, max_distance = 100;
    AudioBus bus = AudioBus::effects;

    ~AudioSource() override;
    /// Starts `clip` from its beginning. Does nothing without a clip or while the source is not live.
    void play() { begin(clip, loop); }
    /// Plays `once` at the present pitch and leaves `clip` as it is.
    void play_one_shot(ClipPtr once) { begin(std::move(once), false); }
    void stop();
    bool is_playing() const { return sounding_ != nullptr; }
    /// The clip that is playing, or none.
    const ClipPtr& sounding() const { return sounding_; }

    void on_enable() override;
    void on_disable() override { stop(); }

private:
    friend class AudioMixer;
    void begin(ClipPtr sound, bool looping);

    AudioMixer* mixer_ = nullptr;
    ClipPtr sounding_;
    bool looping_ = false;
    /// Seconds into the clip.
    float cursor_ = 0;
    AudioDevice::Voice voice_ = 0;
};

/// The scene's mix: `scene.system<AudioMixer>()`.
class AudioMixer : public System {
public:
    explicit AudioMixer(Scene& scene) : scene_(scene) {}

    /// "master" in dB; "low_pass" (the world's bus) and "low_pass_global" (everything) in Hz. Throws for another name.
    void set_float(std::string_view parameter, float value) { parameters_.at(parameter) = value; }
    float get_float(std::string_view parameter) const { return parameters_.at(parameter); }

    /// Where the player hears from.
    Ref<Object> listener;

    void end_frame() override;

private:
    friend class AudioSource;
    static OrderedMap<float> open_parameters();
    void sound(AudioSource& source);
    void silence(AudioSource& source);

    Scene& scene_;
    OrderedMap<float> parameters_ = open_parameters();
    std::vector<AudioSource*> playing_;
};

}  // namespace brinehold
