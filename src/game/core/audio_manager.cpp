/*
 * Loads the sound folders and plays one-shot effects, voice lines and loops. `on_create` builds
 * the pool of sources, and one-shot calls end in `play_at_pitch`, which takes the first idle
 * source. Loops bypass the pool and share the single `loop_buffer`, so a new loop replaces the old
 * clip.
 */
#include "game/core/audio_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/save/save_manager.h"

namespace brinehold {

void AudioManager::on_create() {
    instance = this;
    audio_mixer = &scene().system<AudioMixer>();
    for (const auto& [name, clip] : resources().load_all<AudioClip>("sfx")) sound_dictionary.add(name, clip);
    for (const auto& [name, clip] : resources().load_all<AudioClip>("sfx_vo")) {
        // Variants share a key: "male_strike.1" and "male_strike.2" both land under "male_strike".
        // A name without a dot is used whole.
        vo_dictionary[name.substr(0, name.find('.'))].push_back(clip);
    }
    for (int i = 0; i < buffer_size; ++i) {
        auto& source = object().add_child("one shot").add<AudioSource>();
        // Without a template source the pooled ones keep their default volume and bus.
        if (buffer) {
            source.volume = buffer->volume;
            source.bus = buffer->bus;
        }
        sound_buffers.emplace_back(source);
    }
}

void AudioManager::on_start() {
    for (const auto& ambience : {ambient, birds, weather}) ambience->play();
}

void AudioManager::Play(const std::string& name, float pitch) { play_at_pitch(find_clip(name), pitch); }

void AudioManager::Play(const ClipPtr& clip) {
    // `play_at_pitch` searches again and finds the same source, since nothing has started in
    // between.
    if (const auto source = idle_source()) play_at_pitch(clip, source->pitch);
}

void AudioManager::Random(const std::string& name) { Play(name, rng().range(0.8f, 1.2f)); }

void AudioManager::vo(const std::string& key) {
    const PlayerState& player = *SaveManager::instance;
    if (!player.vo_lines) return;
    // The captain's gender picks the prefix, so "strike" becomes "male_strike" or "female_strike";
    // a key with no lines stays silent.
    const auto* lines = vo_dictionary.find((player.gender_index == 0 ? "male_" : "female_") + key);
    if (lines) play_at_pitch(rng().pick(*lines), 1);
}

void AudioManager::loop(const std::string& name) {
    if (ClipPtr clip = find_clip(name)) {
        loop_buffer->clip = std::move(clip);
        loop_buffer->play();
    }
}

void AudioManager::loop_delayed(const std::string& name, float delay) {
    if (ClipPtr clip = find_clip(name)) {
        // The clip is swapped at once and only the start waits. The routine plays whatever
        // `loop_buffer` holds when the delay ends.
        loop_buffer->clip = std::move(clip);
        start_routine(start_loop_after(delay));
    }
}

Routine AudioManager::start_loop_after(float delay) {
    co_await wait_seconds(delay);
    loop_buffer->play();
}

ClipPtr AudioManager::find_clip(const std::string& name) const {
    ClipPtr clip = sound_dictionary.get(name);
    if (!clip) log_warning("AudioManager Error: audioclip " + name + "DNE.");
    return clip;
}

Ref<AudioSource> AudioManager::idle_source() const {
    for (const auto& source : sound_buffers) {
        if (!source->is_playing()) return source;
    }
    return nullptr;
}

void AudioManager::play_at_pitch(const ClipPtr& clip, float pitch) {
    const auto source = idle_source();
    // An unknown name arrives here as a null clip, already logged by `find_clip`, and is dropped.
    if (!clip || !source) return;
    source->pitch = pitch;
    source->play_one_shot(clip);
}

}  // namespace brinehold
