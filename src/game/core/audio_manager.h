#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace brinehold {

/// Plays effects and voice lines on a fixed number of sources; a sound that finds none free is dropped.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    static constexpr float muffled = 1000, unmuffled = 22000;  ///< The two low-pass settings, in Hz.

    // Set in the scene
    Ref<AudioSource> ambient, birds, weather;
    Ref<AudioSource> buffer;  ///< The pooled sources take its volume and bus.
    Ref<AudioSource> loop_buffer;
    ClipPtr music_marina_day, music_marina_night;
    ClipPtr music_port_day, music_port_night;
    ClipPtr music_oil_rig_day, music_oil_rig_night;
    int buffer_size = 16;

    // Made on creation
    AudioMixer* audio_mixer = nullptr;
    Refs<AudioSource> sound_buffers;
    OrderedMap<ClipPtr> sound_dictionary;            ///< The resource folder "sfx".
    OrderedMap<std::vector<ClipPtr>> vo_dictionary;  ///< "sfx_vo", by the part of each name before its first dot.

    void on_create() override;
    void on_start() override;

    void Play(const std::string& name, float pitch = 1);
    /// At whatever pitch the free source last had.
    void Play(const ClipPtr& clip);
    /// At a pitch a little off, so that repeats differ.
    void Random(const std::string& name);
    /// One of the captain's lines for "strike", "break", "keeper" or "trophy", if voice lines are on.
    void vo(const std::string& key);

    void loop(const std::string& name);
    void loop_delayed(const std::string& name, float delay);

    void set_lowpass(float hertz) { audio_mixer->set_float("low_pass", hertz); }
    void set_global_lowpass(float hertz) { audio_mixer->set_float("low_pass_global", hertz); }

private:
    ClipPtr find_clip(const std::string& name) const;
    Ref<AudioSource> idle_source() const;
    void play_at_pitch(const ClipPtr& clip, float pitch);
    Routine start_loop_after(float delay);
};

}  // namespace brinehold
