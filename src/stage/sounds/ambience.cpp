// The sounds that go on: engines, tackle, sea and weather.
#include <cmath>

#include "stage/sounds/synth.h"

namespace brinehold::synth {

namespace {
/// Calls `write` at even steps through the loop, with the step's number.
void every(Track& track, float per_second, const std::function<void(float at, int step)>& write) {
    // Rounding to a whole number of steps keeps the last gap, across the loop's join, equal to the
    // others. The sea's 0.27 a second over 22 seconds is 5.94, so it gets 6 steps about 3.67
    // seconds apart. A rate that rounds to 0 writes nothing.
    const int steps = int(std::lround(track.seconds() * per_second));
    for (int step = 0; step < steps; ++step) write(track.seconds() * float(step) / float(steps), step);
}

void hiss(Track& track, float gain, float hertz, float resonance) {
    // The filter lives in the closure, so its state carries on from one sample to the next.
    track.bed(gain, [&, filter = Filter()](float) mutable { return filter.band(track.noise(), hertz, resonance); });
}

/// Cylinders never fire quite alike, which is what makes an engine lope.
void engine(Track& track, float strokes_per_second, float exhaust_hertz, float clatter) {
    every(track, strokes_per_second, [&](float at, int stroke) {
        // One stroke in four is the strongest, so the number of strokes in the loop should divide
        // by four for the beat to carry over the join: 26 a second for 2 seconds gives 52. Decay
        // times below are shares of the gap between strokes, so a faster engine does not blur.
        const float gain = (stroke % 4 == 0 ? 1 : 0.75f) * track.random.range(0.85f, 1.0f);
        track.blip(at, gain * 0.55f, exhaust_hertz * 1.6f, exhaust_hertz, 0.55f / strokes_per_second);
        // A phone's speaker plays nothing of the thump itself, so the pipe's overtones have to carry the sound.
        track.blip(at, gain * 0.4f, exhaust_hertz * 3.3f, exhaust_hertz * 3.1f, 0.3f / strokes_per_second);
        track.blip(at, gain * 0.3f, exhaust_hertz * 5.6f, exhaust_hertz * 5.3f, 0.2f / strokes_per_second);
        track.burst(at, gain * 1.1f, exhaust_hertz * 7, 2.5f, 0.35f / strokes_per_second);
        // The valve clatter falls 0.4 of a gap after its stroke, about 15 milliseconds at 26
        // strokes a second.
        track.burst(at + 0.4f / strokes_per_second, gain * clatter, 1900, 3, 0.004f);
    });
    hiss(track, 0.12f, exhaust_hertz * 5, 0.8f);
}

void ratchet(Track& track, float clicks_per_second, float hertz, float whirr) {
    // Clicks alternate between strong and weak, so an even number of them is needed for the
    // pattern to join.
    every(track, clicks_per_second,
          [&](float at, int click) { track.burst(at, click % 2 ? 0.7f : 1, hertz, 7, 0.003f); });
    hiss(track, whirr, hertz / 3, 3);
}

void sea(Track& track) {
    track.bed(0.5f, [&, rumble = Filter()](float) mutable { return rumble.low(track.noise(), 330); });
    // Waves start about 3.67 seconds apart and last at least 4.5, so each overlaps the next and
    // the sea never falls back to the bare rumble between them.
    every(track, 0.27f, [&](float at, int) {
        const float seconds = track.random.range(4.5f, 7.0f), gain = track.random.range(0.3f, 0.6f);
        track.add(at, seconds, gain, [&, wash = Filter()](float t) mutable {
            // The square root hurries the start: a quarter of the way through the wave it is
            // already halfway through the swell. The result sets both loudness and cutoff, so the
            // wave is brightest, near 1900 hertz, when it is loudest.
            const float rise = swell(std::sqrt(t / seconds), 1);
            return wash.low(track.noise(), 400 + 1500 * rise, 0.5f) * rise;
        });
    });
    track.bubbles(0, track.seconds(), 70, 0.018f);
}

void gull_cry(Track& track, float at, float seconds, float hertz, float gain) {
    track.add(at, seconds, gain, [=, throat = Oscillator(), beak = Filter()](float t) mutable {
        const float part = t / seconds;
        // The cry slides up and falls back, with a 2 percent tremor about 60 times a second. The
        // oscillator keeps its own phase, so the changing pitch makes no jumps.
        const float pitch = hertz * (0.75f + 0.45f * strike(part, 0.15f, 0.6f)) * (1 + 0.02f * std::sin(t * 380));
        return beak.band(throat.saw(pitch), 2300, 2) * swell(std::sqrt(part), 1);
    });
}

void gulls(Track& track) {
    every(track, 0.25f, [&](float slot, int) {
        const float at = slot + track.random.range(0.0f, 2.0f);
        const float hertz = track.random.range(850.0f, 1250.0f), gain = track.random.range(0.25f, 1.0f);
        gull_cry(track, at, 0.5f, hertz, gain);
        // The first laugh starts 0.59 seconds after the cry, which lasts 0.5. A fifth one would
        // end 1.7 seconds after it, so even a cry that starts 2 seconds late is done within its
        // 4-second slot.
        for (int laugh = track.random.range(0, 5); laugh > 0; --laugh)
            gull_cry(track, at + 0.36f + 0.23f * float(laugh), 0.19f, hertz * (1 - 0.035f * float(laugh)), gain * 0.7f);
    });
    track.echo(0.21f, 0.15f);
}

void rain(Track& track) {
    hiss(track, 0.5f, 4200, 0.5f);
    hiss(track, 0.3f, 900, 0.5f);
    every(track, 70, [&](float at, int) {
        // The gain is squared below, so faint drops outnumber loud ones: 0.5 becomes 0.25. The
        // random delay is longer than the 14 milliseconds between steps, which hides their even
        // beat.
        const float hertz = track.random.range(1500.0f, 6000.0f), gain = track.random.value();
        track.burst(at + track.random.range(0.0f, 0.05f), gain * gain, hertz, 4, 0.004f);
    });
}

/// Pitches that fit the loop a whole number of times, so that it joins without a seam.
void hum(Track& track, float gain, std::initializer_list<float> pitches) {
    for (const float hertz : pitches)
        every(track, 2, [&](float at, int) {
            // Second-long pieces start every half second and overlap. The sine runs on `at + t`,
            // the time in the loop, and not on `t`, so that overlapping pieces stay in phase
            // instead of cancelling.
            track.add(at, 1, gain, [=](float t) { return std::sin(2 * pi * hertz * (at + t)) * swell(t, 1); });
        });
}

void fish(Track& track) {
    // Twelve splashes in the 3-second loop, each moved by up to 0.1 seconds so that they don't
    // tick evenly.
    every(track, 4, [&](float at, int) {
        const float gain = track.random.range(0.4f, 1.0f);
        track.burst(at + track.random.range(0.0f, 0.1f), gain, track.random.range(900.0f, 2400.0f), 0.8f, 0.07f);
    });
    track.bubbles(0, track.seconds(), 24, 0.12f);
}
}  // namespace

std::vector<Recipe> ambience_recipes() {
    // The second number is the loop's length in seconds. Changing it changes the step counts and
    // which hum pitches still join.
    return {
        {"cast", 1, 0.06f, [](Track& t) { ratchet(t, 60, 5200, 0.5f); }},
        {"drag", 1, 0.11f,
         [](Track& t) {
             ratchet(t, 90, 3400, 0.08f), hum(t, 0.03f, {1800, 2700});
         }},
        {"drone", 2, 0.07f,
         [](Track& t) {
             // The neighbouring pitches beat against each other, 186 with 191 five times a second,
             // which gives the drone its throb. All are whole numbers, so they close in 2 seconds.
             hum(t, 0.2f, {186, 191, 372, 382, 561, 573, 748}), hiss(t, 0.25f, 2400, 1);
         }},
        {"engine_diesel", 2, 0.12f, [](Track& t) { engine(t, 26, 80, 0.7f); }},
        // Ships play it at a half or a quarter of this pitch.
        {"engine_heavy", 2, 0.14f, [](Track& t) { engine(t, 34, 150, 0.8f); }},
        {"engine_outboard", 2, 0.11f, [](Track& t) { engine(t, 48, 105, 0.3f); }},
        {"fill", 1, 0.05f, [](Track& t) { every(t, 16, [&](float at, int) { t.chime(at, 1, 88, 0.025f); }); }},
        {"fish", 3, 0.09f, fish},
        {"gulls", 24, 0.05f, gulls},
        {"rain", 5, 0.07f, rain},
        {"reel", 1, 0.06f, [](Track& t) { ratchet(t, 22, 2500, 0.1f); }},
        {"sea", 22, 0.07f, sea},
    };
}

}  // namespace brinehold::synth
