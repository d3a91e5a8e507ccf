#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/random.h"

// A small synthesiser. Times are seconds, pitches hertz.
namespace brinehold::synth {

/// Gives the sample at a time from its own start. It is called once for each sample, in order, so it may keep state.
using Voice = std::function<float(float t)>;

/// Keeps its phase, so that its pitch can glide without a click.
class Oscillator {
public:
    float sine(float hertz);
    float saw(float hertz) { return 2 * advance(hertz) - 1; }

private:
    float advance(float hertz);
    float phase_ = 0;
};

/// A state-variable filter; `resonance` is its Q.
class Filter {
public:
    float low(float input, float hertz, float resonance = 0.7f);
    float band(float input, float hertz, float resonance = 2);
    float high(float input, float hertz) { return input - low(input, hertz); }

private:
    float band_state_ = 0, low_state_ = 0, band_ = 0;
};

/// Rises over `attack`, then dies away by a factor of e every `decay`.
float strike(float t, float attack, float decay);
/// One smooth hump that lasts `seconds`.
float swell(float t, float seconds);
/// 69 is concert A.
float note(float midi);

/// The samples of a clip in the making. In a loop, whatever runs past the end comes round to the start.
class Track {
public:
    Track(std::vector<float>& samples, bool loops, std::uint64_t seed)
        : random(seed), samples_(samples), loops_(loops) {}

    RandomSource random;

    float seconds() const { return float(samples_.size()) / AudioClip::sample_rate; }
    float noise() { return random.range(-1.0f, 1.0f); }

    /// Its two ends are faded, so it cannot click.
    void add(float at, float length, float gain, const Voice& voice);
    /// Fills a whole loop with something noisy, its end blended into its start.
    void bed(float gain, const Voice& voice);

    /// A sine that glides from one pitch to another as it dies away.
    void blip(float at, float gain, float from_hertz, float to_hertz, float decay);
    /// Noise around a pitch that dies away: a tick, a hiss, a slap.
    void burst(float at, float gain, float hertz, float resonance, float decay);
    /// Struck partials, as ratios to `hertz`; the higher ones die sooner.
    void ring(float at, float gain, float hertz, float decay, std::initializer_list<float> partials);
    void chime(float at, float gain, float midi, float decay) {
        ring(at, gain, note(midi), decay, {1, 2, 3.01f, 4.2f});
    }
    /// A plucked string; `brightness` is 0..1.
    void pluck(float at, float length, float gain, float hertz, float brightness);
    void bubbles(float from, float to, int count, float gain);
    /// Repeats all that is there so far, fainter each time.
    void echo(float delay, float feedback);

    /// Brings the loudest tenth of a second to `loudness` (RMS), as far as the peaks allow.
    void level(float loudness);

private:
    std::vector<float>& samples_;
    bool loops_;
};

/// One named sound.
struct Recipe {
    const char* name;
    float seconds;
    /// RMS of its loudest moment.
    float loudness;
    std::function<void(Track&)> write;
};

std::vector<Recipe> effect_recipes();
/// These two loop.
std::vector<Recipe> ambience_recipes();
std::vector<Recipe> music_recipes();

}  // namespace brinehold::synth
