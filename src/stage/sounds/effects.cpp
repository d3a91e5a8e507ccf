// The sounds that are played once.
#include <cmath>
#include <utility>

#include "stage/sounds/synth.h"

namespace brinehold::synth {

namespace {
// Levels for the third number of a recipe; some sounds below set one of their own.
constexpr float soft = 0.07f, plain = 0.12f, loud = 0.18f;

void arpeggio(Track& track, float at, float step, float decay, std::initializer_list<float> notes) {
    // `exchange` hands over the current time and then moves `at` on, so the first note falls at
    // `at` itself and the next one `step` later.
    for (const float midi : notes) track.chime(std::exchange(at, at + step), 1, midi, decay);
}

void clank(Track& track, float at, float gain, float hertz) {
    // The overtones are not whole multiples of the pitch, which makes it sound like struck metal
    // and not like a note.
    track.ring(at, gain, hertz, 0.09f, {1, 1.47f, 2.09f, 2.56f, 3.41f});
    track.burst(at, gain, hertz * 4, 1, 0.008f);
}

void knock(Track& track, float at, float gain) {
    track.blip(at, gain, 170, 70, 0.05f);
    track.burst(at, gain * 0.8f, 600, 2, 0.025f);
}

void coins(Track& track, float from, float to, int count) {
    for (int i = 0; i < count; ++i) {
        // Times are drawn at random and not in order, so coins may fall together or leave gaps.
        const float at = track.random.range(from, to);
        track.ring(at, 0.25f, track.random.range(3200.0f, 5200.0f), 0.04f, {1, 1.52f});
    }
}

/// `size` is 1 for a fish, more for heavy gear.
void splash(Track& track, float size) {
    // A larger size starts lower and lasts longer: 1.8 starts at about 122 hertz, 0.4 at 550. It
    // must be above zero, since it divides here and below.
    track.blip(0, 0.5f * size, 220 / size, 70, 0.04f * size);
    track.add(0, track.seconds(), 1, [&, water = Filter()](float t) mutable {
        // The water's pitch falls from 3900 hertz towards 700, more slowly for a larger splash.
        return water.band(track.noise(), 700 + 3200 * std::exp(-t * 5 / size), 0.7f) * strike(t, 0.02f, 0.16f * size);
    });
    // The count is cut to a whole number, so 0.4 gives 4 bubbles and 1.8 gives 21. Below a size of
    // about 0.18 the end would come before the start.
    track.bubbles(0.08f, 0.45f * size, int(12 * size), 0.12f);
}

/// Air rushing past, its pitch sliding.
void whoosh(Track& track, float at, float seconds, float from_hertz, float to_hertz) {
    track.add(at, seconds, 1, [&, air = Filter()](float t) mutable {
        return air.band(track.noise(), lerp(from_hertz, to_hertz, t / seconds), 2.5f) * swell(t, seconds);
    });
}

/// A filtered saw: a horn, a buzzer, a motor.
void reed(Track& track, float at, float seconds, float gain, float cutoff, std::function<float(float)> hertz) {
    track.add(at, seconds, gain, [&, wave = Oscillator(), mute = Filter()](float t) mutable {
        // It fades in over a thirtieth of a second and out over the last twelfth, which prevents
        // clicks at the ends. A reed shorter than about 0.12 seconds would not reach full gain.
        return mute.low(wave.saw(hertz(t)), cutoff, 1.2f) * clamp01(t * 30) * clamp01((seconds - t) * 12);
    });
}

/// An engine's firing strokes, `per_second` apart as time goes on.
void strokes(Track& track, float from, float to, const std::function<float(float)>& per_second) {
    // The gap is worked out afresh after each stroke from how far along the span it lies. The rate
    // has to stay above zero, or `at` would not move forward and the loop would not end properly.
    for (float at = from; at < to; at += 1 / per_second(inverse_lerp(from, to, at))) {
        // The last third of a second fades out, so a run does not stop dead.
        const float gain = track.random.range(0.6f, 1.0f) * clamp01((to - at) * 3);
        track.blip(at, gain, 130, 65, 0.02f);
        track.burst(at, gain * 2.2f, 520, 1.5f, 0.014f);
    }
}

void cash_register(Track& track) {
    clank(track, 0, 0.5f, 420);
    track.burst(0.07f, 0.7f, 1800, 2, 0.02f);
    // The bell, after the drawer's clank and click; the coins start while it is still ringing.
    track.ring(0.13f, 0.8f, 2093, 0.25f, {1, 1.26f, 2.02f, 2.7f});
    coins(track, 0.15f, 0.5f, 7);
}

void chest_open(Track& track) {
    // The hinge creaks upwards from 45 to about 113 hertz with a wobble of 9, and stops as the lid
    // knocks at 0.4.
    reed(track, 0, 0.4f, 0.35f, 1400, [](float t) { return 45 + 170 * t + 9 * std::sin(t * 50); });
    knock(track, 0.4f, 0.9f);
    arpeggio(track, 0.42f, 0.06f, 0.3f, {72, 76, 79, 84, 88, 91});
    coins(track, 0.5f, 1.3f, 16);
}

void engine_start(Track& track) {
    // The starter's whine and its slow strokes last until 0.6, while the engine catches at 0.55,
    // so the overlap leaves no gap between them.
    reed(track, 0, 0.6f, 0.3f, 1500, [](float t) { return 150 + 35 * std::sin(t * 55); });
    strokes(track, 0.1f, 0.6f, [](float) { return 9.0f; });
    strokes(track, 0.55f, 1.7f, [](float part) { return 26 + 30 * swell(part, 0.7f); });
}

void breakdown(Track& track) {
    // The square root makes the engine lose speed early: a quarter of the way through it is
    // already down from 28 strokes a second to 16.
    strokes(track, 0, 1.5f, [](float part) { return lerp(28, 4, std::sqrt(part)); });
    clank(track, 0.35f, 0.9f, 240);
    clank(track, 0.95f, 0.7f, 180);
    track.burst(1.1f, 0.35f, 4500, 0.8f, 0.22f);
}

void radio(Track& track) {
    track.burst(0, 0.8f, 2200, 1.5f, 0.05f);
    // A voice too broken up to make out: a buzz through a moving mouth.
    track.add(0.12f, 0.75f, 1, [&, throat = Oscillator(), mouth = Filter()](float t) mutable {
        // `noise` with a position drifts smoothly and bends the pitch, whereas `track.noise()`
        // adds breath.
        const float buzz = throat.saw(125 + 18 * noise({t * 6, 0})) + 0.4f * track.noise();
        // The swell restarts every 0.19 seconds, which cuts the 0.75-second buzz into about four
        // syllables. The mouth's drift runs on unbroken time, so they differ from each other.
        return mouth.band(buzz, 1100 + 600 * noise({t * 11, 5}), 5) * swell(repeat(t, 0.19f), 0.19f);
    });
    track.blip(0.92f, 0.4f, 1400, 1400, 0.04f);
    track.burst(1, 0.8f, 2600, 1, 0.04f);
}

void refuel(Track& track) {
    clank(track, 0, 0.5f, 520);
    whoosh(track, 0.1f, 1.2f, 500, 1500);
    // Eight gurgles, each sliding up an octave and starting higher than the last, like a vessel
    // filling: the first goes from 176 to 352 hertz.
    for (float at = 0.2f; at < 1.15f; at += 0.12f) track.blip(at, 0.45f, 150 + 130 * at, 300 + 260 * at, 0.035f);
    clank(track, 1.25f, 0.4f, 640);
}

void sonar(Track& track) {
    track.blip(0, 1, 1250, 1200, 0.13f);
    // The echo comes last, after the ping that it is to repeat.
    track.echo(0.28f, 0.25f);
}

void snap(Track& track) {
    track.burst(0, 2, 3200, 0.8f, 0.012f);
    track.blip(0.005f, 0.6f, 1500, 260, 0.06f);
    whoosh(track, 0.02f, 0.25f, 3000, 900);
}

void level_up(Track& track) {
    arpeggio(track, 0, 0.1f, 0.22f, {67, 72, 76, 79});
    // Steps of 12 milliseconds are too short to hear as separate notes, so these four sound as one
    // strummed chord after the run, whose last note falls at 0.3.
    arpeggio(track, 0.46f, 0.012f, 0.45f, {72, 76, 79, 84});
    track.echo(0.17f, 0.25f);
}

void flag(Track& track) {
    // Each flap is weaker than the one before, from 1 down to 0.4.
    for (int flap = 0; flap < 5; ++flap) track.burst(0.085f * float(flap), 1 - 0.15f * float(flap), 650, 0.8f, 0.025f);
}
}  // namespace

std::vector<Recipe> effect_recipes() {
    // Name, length in seconds, level and the function that writes it. The length has to leave room
    // for echoes and decays after the last note: the horn blows for 1.2 seconds of its 1.8.
    return {
        {"fx_breakdown", 2.4f, loud, breakdown},
        {"fx_bubble", 0.6f, soft, [](Track& t) { t.bubbles(0, 0.4f, 7, 1); }},
        {"fx_cash_register", 1.3f, plain, cash_register},
        {"fx_cast", 0.45f, plain, [](Track& t) { whoosh(t, 0, 0.4f, 500, 3200); }},
        {"fx_chest_enter", 0.7f, loud,
         [](Track& t) { knock(t, 0, 1), knock(t, 0.2f, 0.45f), coins(t, 0.02f, 0.3f, 4); }},
        {"fx_chest_open", 2.4f, plain, chest_open},
        {"fx_click", 0.1f, 0.045f,
         [](Track& t) { t.blip(0, 1, 1100, 620, 0.012f), t.burst(0, 0.5f, 2600, 2, 0.004f); }},
        {"fx_cut", 0.3f, plain, [](Track& t) { whoosh(t, 0, 0.09f, 3000, 6000), clank(t, 0.08f, 0.5f, 2100); }},
        {"fx_discovery", 2.6f, plain,
         [](Track& t) {
             arpeggio(t, 0, 0.17f, 0.4f, {62, 69, 74, 78, 81}), t.echo(0.3f, 0.3f);
         }},
        {"fx_engine_start", 1.9f, plain, engine_start},
        {"fx_error", 0.4f, 0.1f,
         [](Track& t) {
             // Two falling buzzes with 0.02 seconds of silence between them, so that they are
             // heard as two.
             reed(t, 0, 0.13f, 1, 700, [](float) { return 196.0f; });
             reed(t, 0.15f, 0.22f, 1, 600, [](float) { return 147.0f; });
         }},
        {"fx_fish_on", 1.1f, loud,
         [](Track& t) {
             splash(t, 0.8f), arpeggio(t, 0.03f, 0.09f, 0.16f, {81, 88});
         }},
        {"fx_flag", 0.6f, 0.1f, flag},
        {"fx_horn", 1.8f, loud,
         [](Track& t) {
             // Three reeds make the chord. Each starts 6 percent flat and rises to pitch within a
             // fraction of a second, as a horn does when its air builds up.
             for (const float hertz : {147.0f, 185.0f, 220.6f})
                 reed(t, 0, 1.2f, 1, 1000, [=](float time) { return hertz * (1 - 0.06f * std::exp(-time * 20)); });
             t.echo(0.23f, 0.2f);
         }},
        {"fx_level_up", 2.6f, 0.15f, level_up},
        {"fx_lure", 0.6f, 0.1f, [](Track& t) { t.blip(0, 0.8f, 380, 1100, 0.035f), splash(t, 0.4f); }},
        {"fx_metal", 0.7f, plain, [](Track& t) { clank(t, 0, 1, 360), clank(t, 0.11f, 0.4f, 510); }},
        {"fx_notify", 1.1f, 0.09f,
         [](Track& t) {
             arpeggio(t, 0, 0.11f, 0.16f, {79, 84});
         }},
        {"fx_paint", 0.8f, soft, [](Track& t) { clank(t, 0, 0.2f, 1900), whoosh(t, 0.08f, 0.7f, 5200, 6400); }},
        {"fx_power_drill", 0.8f, 0.1f,
         [](Track& t) {
             // Two pulls of the trigger, each running up from 120 towards 420 hertz, before the
             // final clank.
             for (const float at : {0.0f, 0.36f})
                 reed(t, at, 0.3f, 1, 3200, [](float time) { return 420 - 300 * std::exp(-time * 14); });
             clank(t, 0.62f, 0.5f, 900);
         }},
        {"fx_radio", 1.3f, 0.09f, radio},
        {"fx_refuel", 1.7f, 0.1f, refuel},
        {"fx_snap", 0.5f, loud, snap},
        {"fx_sonar", 1.5f, soft, sonar},
        {"fx_splash_emerge", 1.3f, plain, [](Track& t) { splash(t, 1), t.bubbles(0.4f, 1.1f, 10, 0.07f); }},
        {"fx_splash_large", 1.9f, loud, [](Track& t) { splash(t, 1.8f); }},
        {"fx_turbo", 1.1f, plain,
         [](Track& t) {
             whoosh(t, 0, 1, 400, 4200);
             // The whine climbs with the square of time, slowly and then steeply, from 180 to 756
             // hertz at 0.8 seconds.
             reed(t, 0, 0.8f, 0.12f, 2500, [](float time) { return 180 + 900 * time * time; });
         }},
        {"fx_yes", 1.2f, plain,
         [](Track& t) {
             arpeggio(t, 0, 0.075f, 0.18f, {72, 76, 79, 84});
         }},
    };
}

}  // namespace brinehold::synth
