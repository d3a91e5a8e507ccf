// The harbours' music: a strummed tune for the day and a slow swing for the night, each sixteen bars long.
#include <array>
#include <cmath>

#include "stage/sounds/synth.h"

namespace brinehold::synth {

namespace {
constexpr int bars = 16, eighths_in_a_bar = 8;
constexpr float music_loudness = 0.13f;

struct Tune {
    float beats_per_minute;
    /// The tonic of the major scale, as a MIDI note.
    int key;
    /// Each bar's chord as a step of the scale, 0 being the tonic. Played twice.
    std::array<int, 8> chords;
    /// Two bars to a phrase and a character to an eighth: a digit is so many steps of the scale above the chord's
    /// root, "-" holds the note and "." rests. They are played call, answer, call, ending.
    std::string_view call, answer, ending;
    bool swings;

    float beat() const { return 60 / beats_per_minute; }
    float seconds() const { return bars * 4 * beat(); }
    float time_of(int bar, int eighth) const {
        const int whole_beats = bar * 4 + eighth / 2;
        return (float(whole_beats) + float(eighth % 2) * (swings ? 0.64f : 0.5f)) * beat();
    }
    /// The note so many steps of the scale above the root of a bar's chord.
    float pitch(int bar, int steps, int octave) const {
        constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
        const int root = chords[bar % chords.size()];
        // Roots above the subdominant drop an octave, which keeps every part in its range.
        const int degree = 14 + (root > 3 ? root - 7 : root) + steps;
        const int midi = key + 12 * (degree / 7 - 2 + octave) + major[degree % 7];
        return float(midi);
    }
};

void kick(Track& track, float at, float gain) { track.blip(at, gain, 130, 48, 0.06f); }

void rock_bar(Track& track, const Tune& tune, int bar) {
    for (int eighth = 0; eighth < eighths_in_a_bar; ++eighth) {
        const float at = tune.time_of(bar, eighth);
        track.burst(at, eighth % 2 ? 0.1f : 0.16f, 8000, 1, 0.02f);
        if (eighth == 0 || eighth == 4 || eighth == 5) kick(track, at, 0.55f);
        if (eighth == 2 || eighth == 6 || (bar % 8 == 7 && eighth == 7)) {
            track.burst(at, 0.55f, 2300, 0.7f, 0.05f);
            track.blip(at, 0.2f, 240, 180, 0.035f);
        }
        if (eighth != 1 && eighth != 5)
            track.pluck(at, tune.beat() * 0.48f, 0.5f, note(tune.pitch(bar, eighth == 6 ? 4 : 0, -1)), 0.2f);
        if (eighth == 1 || eighth == 4) continue;
        // Strokes go down on the beat and up between.
        constexpr std::array strings{0, 4, 7, 9};
        for (int i = 0; i < 4; ++i)
            track.pluck(at + 0.009f * float(i), tune.beat() * 0.8f, 0.11f,
                        note(tune.pitch(bar, strings[eighth % 2 ? 3 - i : i], 0)), 0.7f);
    }
}

void jazz_bar(Track& track, const Tune& tune, int bar) {
    const std::array walk{tune.pitch(bar, 0, -1), tune.pitch(bar, 2, -1), tune.pitch(bar, 4, -1),
                          tune.pitch(bar + 1, bar % 2 ? 1 : -1, -1)};
    for (int beat = 0; beat < 4; ++beat) {
        const float at = tune.time_of(bar, beat * 2);
        track.pluck(at, tune.beat() * 0.95f, 0.6f, note(walk[beat]), 0.05f);
        track.burst(at, 0.07f, 7000, 2, 0.12f);
        if (beat % 2 == 0) continue;
        track.burst(at, 0.1f, 2800, 0.6f, 0.07f);
        track.burst(tune.time_of(bar, beat * 2 + 1), 0.05f, 7000, 2, 0.06f);
    }
    for (const int eighth : {0, bar % 2 ? 5 : 3})
        for (const int steps : {2, 4, 6, 8})
            track.ring(tune.time_of(bar, eighth), 0.075f, note(tune.pitch(bar, steps, 0)), 0.4f, {1, 2, 3});
}

/// Two reeds a hair apart, like a squeezebox.
void squeezebox(Track& track, float at, float seconds, float midi) {
    track.add(at, seconds, 0.1f, [=, low = Oscillator(), high = Oscillator(), box = Filter()](float t) mutable {
        const float reeds = low.saw(note(midi - 0.06f)) + high.saw(note(midi + 0.06f));
        return box.low(reeds, 1700) * clamp01(t * 35) * clamp01((seconds - t) * 18);
    });
}

void melody(Track& track, const Tune& tune) {
    for (int first_bar = 0; first_bar < bars; first_bar += 2) {
        const std::string_view phrase = first_bar % 4 == 0 ? tune.call : first_bar % 8 == 2 ? tune.answer : tune.ending;
        for (int eighth = 0; eighth < int(phrase.size()); ++eighth) {
            if (!std::isdigit(phrase[eighth])) continue;
            const int end = int(std::min(phrase.find_first_not_of('-', eighth + 1), phrase.size()));
            const float at = tune.time_of(first_bar, eighth), seconds = tune.time_of(first_bar, end) - at;
            const float midi = tune.pitch(first_bar + eighth / eighths_in_a_bar, phrase[eighth] - '0', 1);
            // The second time round another instrument takes the tune.
            if (first_bar >= bars / 2)
                tune.swings ? track.pluck(at, seconds + 0.1f, 0.4f, note(midi), 0.3f)
                            : squeezebox(track, at, seconds, midi);
            else if (tune.swings)
                track.ring(at, 0.26f, note(midi), 0.5f, {1, 4});
            else
                track.pluck(at, seconds + 0.1f, 0.45f, note(midi), 0.85f);
        }
    }
}

Recipe recipe(const char* name, Tune tune) {
    return {name, tune.seconds(), music_loudness, [tune](Track& track) {
                for (int bar = 0; bar < bars; ++bar) (tune.swings ? jazz_bar : rock_bar)(track, tune, bar);
                melody(track, tune);
                track.echo(tune.beat() * 0.33f, 0.14f);
            }};
}
}  // namespace

std::vector<Recipe> music_recipes() {
    return {
        recipe("music_marina_day",
               {112, 55, {0, 3, 0, 4, 0, 3, 4, 0}, "2-4-7-4-4--20-..", "2-4-7-987---4-..", "7-654-7-0-----..", false}),
        recipe("music_marina_night",
               {84, 53, {1, 4, 0, 5, 1, 4, 0, 0}, "..246-4-9--7--..", "6-4-2-449-----..", "4-2-1-2-0-----..", true}),
        recipe("music_oil_rig_day",
               {126, 52, {5, 5, 3, 4, 5, 0, 3, 4}, "7-.77-9-7-4-2-4-", "4--42-0-4---7-..", "2-4-7-4-7-----..", false}),
        recipe("music_oil_rig_night",
               {72, 51, {5, 1, 5, 2, 3, 1, 2, 5}, "4---6-8-4--2--..", "..979-7-6-----..", "6-4-2-4-7-----..", true}),
        recipe("music_port_day",
               {104, 50, {0, 4, 5, 3, 0, 4, 3, 0}, "4-442-4-7-9-7-..", "9-97497-4--2--..", "4-2-0-2-2-0---..", false}),
        recipe("music_port_night",
               {96, 56, {0, 5, 1, 4, 2, 5, 1, 4}, ".24-64--9-7-4-..", ".46-42--6---7-..", "2-4-6-4-7-----..", true}),
    };
}

}  // namespace brinehold::synth
