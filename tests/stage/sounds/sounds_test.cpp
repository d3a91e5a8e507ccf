/*
 * Renders each clip in the sfx and loops folders once build_sounds has run, and checks its peak,
 * its average offset and its two ends.
 */
#include <cmath>
#include <numeric>

#include "engine/audio/audio.h"
#include "stage/areas.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

using SynthesisedSounds = SceneTest;

TEST_F(SynthesisedSounds, EveryOneIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    scene.build([&] { build_sounds(scene.system<Stage>()); });
    for (const std::string folder : {"sfx", "loops"})
        for (const auto& [name, clip] : resources().load_all<AudioClip>(folder)) {
            SCOPED_TRACE(name);
            const std::vector<float> samples = clip->render();
            float peak = 0, steepest = 0;
            for (std::size_t i = 1; i < samples.size(); ++i) {
                peak = std::max(peak, std::abs(samples[i]));
                steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_GT(peak, 0.08f);
            EXPECT_LT(peak, 0.95f);
            EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0f) / float(samples.size()), 0, 0.02f);
            // A loop jumps from its last sample to its first, so that step must stay below 0.8 of
            // the steepest step within the clip. Other clips must begin and end near zero: 0.002
            // and -0.002 add up to 0.004 and pass.
            if (folder == "loops")
                EXPECT_LT(std::abs(samples.front() - samples.back()), steepest * 0.8f);
            else
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f);
        }
}

}  // namespace
}  // namespace brinehold
