/*
 * Plays generated tones through a real mixer into a loopback device and checks the samples that
 * come out. Tests start a source with tone(), change the mixer or the source, and measure the
 * result with level() or by recording directly. Most checks compare two measurements, so they do
 * not depend on the exact loudness of the output.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <utility>

#include "engine/backend/speakers.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

// The first base of Mix, so the device is open before SceneTest is handed its pointer and is
// closed only after the scene is gone.
struct WithLoopback {
    std::unique_ptr<LoopbackDevice> output = open_loopback();
};

struct Mix : WithLoopback, SceneTest {
    Mix() : SceneTest({.audio = output.get()}) {}
    AudioMixer& mixer = scene.system<AudioMixer>();

    // The clip lasts one second, so a whole number of hertz loops without a seam. A sine with a
    // peak of 0.3 has an RMS of about 0.21.
    AudioSource& tone(float hertz, AudioBus bus = AudioBus::effects) {
        auto& source = scene.add_object().add<AudioSource>();
        source.clip = std::make_shared<AudioClip>("tone", 1, [hertz](std::vector<float>& samples) {
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = 0.3f * std::sin(2 * pi * hertz * float(i) / AudioClip::sample_rate);
        });
        source.loop = true;
        source.bus = bus;
        source.play();
        return source;
    }

    /// Left and right RMS, once a change has settled.
    Vec2 level() {
        run_frames(1);
        output->record(0.1f);
        const std::vector<Vec2> mix = output->record(0.1f);
        Vec2 power{0};
        for (const Vec2 sample : mix) power += sample * sample;
        return glm::sqrt(power / float(mix.size()));
    }
};

TEST_F(Mix, TheMasterLevelIsInDecibelsAndHidingASourceStopsIt) {
    AudioSource& source = tone(440);
    const float full = level().x;
    EXPECT_GT(full, 0.1f);
    // -20 dB is a tenth of the amplitude. -80 dB is a ten-thousandth, which takes 0.21 down to
    // about 0.00002.
    mixer.set_float("master", -20);
    EXPECT_NEAR(level().x, full / 10, full / 100);
    mixer.set_float("master", -80);
    EXPECT_LT(level().x, 1e-4f);
    mixer.set_float("master", 0);
    EXPECT_NEAR(level().x, full, full / 10);
    source.hide();
    EXPECT_LT(level().x, 1e-4f);
}

TEST_F(Mix, OneLowPassMufflesTheWorldAndTheOtherEverything) {
    const std::tuple<AudioBus, const char*, bool> cases[] = {{AudioBus::world, "low_pass", true},
                                                             {AudioBus::effects, "low_pass", false},
                                                             {AudioBus::effects, "low_pass_global", true}};
    for (const auto& [bus, filter, muffled] : cases) {
        AudioSource& source = tone(6000, bus);
        const float open = level().x;
        mixer.set_float(filter, 1000);
        EXPECT_NEAR(level().x / open, muffled ? 0 : 1, 0.05f) << filter;
        // The cases share one mixer, so the filter is opened and the tone stopped before the next
        // is measured.
        mixer.set_float(filter, 22000);
        source.stop();
    }
}

TEST_F(Mix, APlacedSoundComesFromItsSideAndEndsAtItsRange) {
    mixer.listener = scene.add_object();
    AudioSource& engine = tone(440);
    engine.spatial = true;
    engine.min_distance = 15;
    engine.max_distance = 50;
    engine.object().set_position({10, 0, 0});
    const Vec2 near = level();
    // x is left and y is right. At 10 the source is still inside min_distance; 51 lies just past
    // max_distance, where it must be silent.
    EXPECT_GT(near.y, 2 * near.x);
    engine.object().set_position({30, 0, 0});
    EXPECT_LT(level().y, near.y / 2);
    engine.object().set_position({51, 0, 0});
    EXPECT_LT(level().y, 1e-4f);
}

TEST_F(Mix, ASoundThatIsCutOffDoesNotClickAndGivesItsVoiceBack) {
    // More times than the library has voices, and each at another point of the wave.
    for (int cut = 0; cut < 300; ++cut) {
        AudioSource& hum = tone(50);
        run_frames(1);
        // A 50 Hz wave lasts 20 ms, and the extra 0.1 ms per round moves the cut through more than
        // a whole wave. `previous` starts as the last sample before the stop, so a jump at the cut
        // itself is counted.
        float previous = output->record(0.02f + 0.0001f * float(cut)).back().x, peak = 0, jump = 0;
        hum.stop();
        for (const Vec2 sample : output->record(0.03f)) {
            peak = std::max(peak, std::abs(sample.x));
            jump = std::max(jump, std::abs(sample.x - std::exchange(previous, sample.x)));
        }
        // Some sound must follow the stop: it has to fade, not vanish.
        ASSERT_GT(peak, 0) << cut;
        ASSERT_LT(jump, 0.02f) << cut;
    }
}

TEST_F(Mix, APileOfLoudSoundsDoesNotClip) {
    // Simply added, sixteen peaks of 0.3 could reach 4.8, far beyond full scale.
    for (int voice = 0; voice < 16; ++voice) tone(440);
    EXPECT_GT(level().x, 0.3f);
    for (const Vec2 sample : output->record(0.1f)) ASSERT_LE(std::abs(sample.x), 1.001f);
}

TEST_F(Mix, AOneShotAtDoublePitchIsOverInHalfTheTime) {
    AudioSource& source = tone(440);
    source.pitch = 2;
    source.play_one_shot(source.clip);
    // The one-second clip takes 0.5 seconds at double pitch, so it still plays at 0.45 and is over
    // at 0.55. tone() had set the source looping, so the silence also shows that the one-shot took
    // the loop's place.
    run_seconds(0.45f);
    EXPECT_TRUE(source.is_playing());
    run_seconds(0.1f);
    EXPECT_FALSE(source.is_playing());
}

}  // namespace
}  // namespace brinehold
