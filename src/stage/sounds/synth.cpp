/*
 * Turns voices, which are functions of time giving one sample per call, into the samples of a
 * clip. Sound reaches the buffer through `Track::add`, which mixes a voice in between two short
 * fades; the other makers build a voice for it or go through `blip`. Oscillators and filters carry
 * state from sample to sample, so each voice owns its own and must be called in order. A recipe
 * mixes its sounds first, `echo` repeats what is there by then, and `level` scales the whole at
 * the end.
 */
#include "stage/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brinehold::synth {

namespace {
constexpr float rate = AudioClip::sample_rate;
constexpr float fade_in_seconds = 0.001f, fade_out_seconds = 0.015f;
constexpr float highest_peak = 0.9f;
/// After this many of its decay times a sound is inaudible.
constexpr float audible_decays = 6;
}  // namespace

// The phase is counted in turns and kept in 0..1: from 0.9 a step of 0.2 gives 1.1, which wraps to
// 0.1.
float Oscillator::advance(float hertz) {
    phase_ += hertz / rate;
    return phase_ -= std::floor(phase_);
}

float Oscillator::sine(float hertz) { return std::sin(2 * pi * advance(hertz)); }

float Filter::low(float input, float hertz, float resonance) {
    // The clamp keeps the tangent's argument under a quarter turn, where it would blow up.
    const float g = std::tan(pi * std::clamp(hertz, 10.0f, 0.45f * rate) / rate);
    band_ = (band_state_ + g * (input - low_state_)) / (1 + g * (g + 1 / resonance));
    const float output = low_state_ + g * band_;
    band_state_ = 2 * band_ - band_state_;
    low_state_ = 2 * output - low_state_;
    return output;
}

// `low` is run for the `band_` it leaves behind. The band's peak gain is Q while its width shrinks
// as 1/Q, so dividing by the root of Q keeps noise about equally loud at any Q.
float Filter::band(float input, float hertz, float resonance) {
    low(input, hertz, resonance);
    return band_ / std::sqrt(resonance);
}

float strike(float t, float attack, float decay) { return t < attack ? t / attack : std::exp((attack - t) / decay); }

float swell(float t, float seconds) { return (1 - std::cos(2 * pi * clamp01(t / seconds))) / 2; }

float note(float midi) { return 440 * std::exp2((midi - 69) / 12); }

void Track::add(float at, float length, float gain, const Voice& voice) {
    // A one-shot is cut at the clip's end, and the fade-out moves with the cut. A start beyond the
    // end makes the length negative, and nothing is written.
    if (!loops_) length = std::min(length, seconds() - at);
    const auto first = std::size_t(at * rate);
    for (int i = 0; i < int(length * rate); ++i) {
        const float t = float(i) / rate;
        const float fade = clamp01(t / fade_in_seconds) * clamp01((length - t) / fade_out_seconds);
        // In a 10 second loop, 3 seconds that start at 9 put their last 2 over the beginning.
        samples_[(first + i) % samples_.size()] += voice(t) * gain * fade;
    }
}

void Track::bed(float gain, const Voice& voice) {
    // The voice runs `blend` longer than the loop, so its tail folds over its head. The squares of
    // the two square-root weights add up to 1 there, which keeps the power of noise even across
    // the seam.
    const float blend = std::min(0.5f, seconds() / 4), length = seconds() + blend;
    add(0, length, gain, [&](float t) { return voice(t) * std::sqrt(clamp01(std::min(t, length - t) / blend)); });
}

void Track::blip(float at, float gain, float from_hertz, float to_hertz, float decay) {
    // The glide closes in on `to_hertz` exponentially: from 130 to 48 with a decay of 0.06, the
    // pitch is about 78 after 0.06 seconds.
    add(at, decay * audible_decays, gain, [=, wave = Oscillator()](float t) mutable {
        return wave.sine(lerp(to_hertz, from_hertz, std::exp(-t / decay))) * strike(t, 0.002f, decay);
    });
}

void Track::burst(float at, float gain, float hertz, float resonance, float decay) {
    // The noise comes from the track's own random source, so adding or moving a burst changes the
    // noise of those after it.
    add(at, decay * audible_decays + fade_out_seconds, gain, [=, this, filter = Filter()](float t) mutable {
        return filter.band(noise(), hertz, resonance) * strike(t, 0.001f, decay);
    });
}

// A partial at 4 times the pitch gets a sixteenth of the gain and half the decay. Those at or
// above half the sample rate are skipped, as they would fold back to false pitches.
void Track::ring(float at, float gain, float hertz, float decay, std::initializer_list<float> partials) {
    for (const float ratio : partials)
        if (hertz * ratio < rate / 2)
            blip(at, gain / (ratio * ratio), hertz * ratio, hertz * ratio, decay / std::sqrt(ratio));
}

void Track::pluck(float at, float length, float gain, float hertz, float brightness) {
    // Harmonics summed one by one stay in tune where a delay line at this sample rate would not.
    const int harmonics = std::min(int(3 + 7 * brightness), int(rate / 2.2f / hertz));
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        // Brightness lets the upper harmonics last: the second decays in 0.45 seconds at
        // brightness 0.1, but in 0.72 at 0.85.
        const float n = float(harmonic), decay = 0.9f / (1 + (n - 1) * (1.1f - brightness));
        add(at, length, gain * std::sin(0.7f * n) / n, [=, wave = Oscillator()](float t) mutable {
            return wave.sine(hertz * n) * strike(t, 0.004f, decay) * clamp01((length - t) * 20);
        });
    }
}

void Track::bubbles(float from, float to, int count, float gain) {
    for (int i = 0; i < count; ++i) {
        const float at = random.range(from, to), hertz = random.range(350.0f, 1300.0f);
        blip(at, gain * random.range(0.3f, 1.0f), hertz, hertz * 2, 14 / hertz);
    }
}

void Track::echo(float delay, float feedback) {
    // The copy keeps the repeats from echoing each other. `feedback` must be below 1 for the loop
    // to end; at 0.14 there is one repeat, as the next gain, 0.0196, is under the limit.
    const std::vector<float> dry = samples_;
    for (float gain = feedback, at = delay; gain > 0.02f; gain *= feedback, at += delay)
        add(at, seconds(), gain, [&, i = std::size_t(0)](float) mutable { return dry[i++ % dry.size()]; });
}

void Track::level(float loudness) {
    const std::size_t window = std::min(samples_.size(), std::size_t(rate / 10));
    float peak = 0, loudest = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    // The windows overlap by half, so a loud moment on the border of one falls well inside
    // another.
    for (std::size_t i = 0; i + window <= samples_.size(); i += window / 2) {
        const auto from = samples_.begin() + std::ptrdiff_t(i);
        loudest = std::max(loudest, std::inner_product(from, from + std::ptrdiff_t(window), from, 0.0f));
    }
    // Silence has no level to scale, and would divide by zero below.
    if (peak == 0) return;
    // With a peak of 0.6, a loudest RMS of 0.2 and a loudness of 0.13, the gain is the smaller of
    // 1.5 and 0.65.
    const float gain = std::min(highest_peak / peak, loudness / std::sqrt(loudest / float(window)));
    for (float& sample : samples_) sample *= gain;
}

}  // namespace brinehold::synth
