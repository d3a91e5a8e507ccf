// Enters the synthesised sounds in the resource folders, and gives the audio manager its sources.
#include <algorithm>

#include "game/core/audio_manager.h"
#include "stage/areas.h"
#include "stage/sounds/synth.h"

namespace brinehold {

namespace {
// The same constant names the folder for both the provider and the loads, so the two cannot drift
// apart.
constexpr const char* loops_folder = "loops";

// Each recipe becomes a clip that carries its synthesis as a function over the sample buffer.
// `loops` must agree with how the clips are played: with true, tails that run past the end are
// mixed into the start.
std::vector<Asset<AudioClip>> make_clips(const std::vector<synth::Recipe>& recipes, bool loops) {
    std::vector<Asset<AudioClip>> clips;
    for (const synth::Recipe& recipe : recipes) {
        // The recipe is captured by value, so the function does not lean on `recipes`, which in
        // `build_sounds` is a temporary or a local of the provider.
        const auto synthesise = [recipe, loops](std::vector<float>& samples) {
            // The number of samples is also the seed, so two clips of equal length start their
            // noise from the same seed.
            synth::Track track(samples, loops, samples.size());
            recipe.write(track);
            // Levelling has to follow the writing, since it measures the finished mix.
            track.level(recipe.loudness);
        };
        clips.push_back({recipe.name, std::make_shared<AudioClip>(recipe.name, recipe.seconds, synthesise)});
    }
    std::ranges::sort(clips, {}, &Asset<AudioClip>::name);
    return clips;
}

ClipPtr loop_clip(const std::string& name) { return resources().load<AudioClip>(loops_folder, name); }

AudioSource& add_loop(AudioManager& audio, const std::string& name, AudioBus bus) {
    AudioSource& source = audio.object().add_child(name).add<AudioSource>();
    source.clip = loop_clip(name);
    source.loop = true;
    source.bus = bus;
    return source;
}
}  // namespace

// The loops folder is provided before the first `loop_clip`, which looks its clip up there by
// name.
void build_sounds(Stage& stage) {
    stage.scene().resources().provide<AudioClip>("sfx", [] { return make_clips(synth::effect_recipes(), false); });
    stage.scene().resources().provide<AudioClip>(loops_folder, [] {
        std::vector<synth::Recipe> recipes = synth::ambience_recipes();
        std::ranges::copy(synth::music_recipes(), std::back_inserter(recipes));
        return make_clips(recipes, true);
    });

    AudioManager& audio = stage.single<AudioManager>();
    audio.ambient = add_loop(audio, "sea", AudioBus::world);
    audio.birds = add_loop(audio, "gulls", AudioBus::world);
    audio.weather = add_loop(audio, "rain", AudioBus::world);
    audio.loop_buffer = add_loop(audio, "cast", AudioBus::effects);
    // This source gets no clip here, unlike the four loops above it.
    audio.buffer = audio.object().add_child("buffer").add<AudioSource>();
    audio.music_marina_day = loop_clip("music_marina_day");
    audio.music_marina_night = loop_clip("music_marina_night");
    audio.music_port_day = loop_clip("music_port_day");
    audio.music_port_night = loop_clip("music_port_night");
    audio.music_oil_rig_day = loop_clip("music_oil_rig_day");
    audio.music_oil_rig_night = loop_clip("music_oil_rig_night");
}

}  // namespace brinehold
