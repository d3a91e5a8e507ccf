#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/fonts.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"

namespace brinehold {

/// Keeps the log for a test to look at. While it lives, a logged error does not fail the test.
class LogCapture {
public:
    std::vector<std::string> lines, errors;

    int count(std::string_view part) const {
        return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; }));
    }

private:
    LogListener listener_{[this](LogLevel level, std::string_view message) {
        lines.emplace_back(message);
        if (level == LogLevel::error) errors.emplace_back(message);
    }};
};

/// An empty scene on a headless platform, at 960x540 so that a canvas unit is a pixel.
class SceneTest : public testing::Test {
protected:
    static constexpr float frame_seconds = 1.0f / 60;

    /// `parts` may bring files, content, sound or a renderer.
    explicit SceneTest(Platform parts = {}) : scene(complete(std::move(parts))) { player.resize({960, 540}); }

    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) scene.run_frame(frame_seconds);
    }
    void run_seconds(float seconds) { run_frames(int(seconds / frame_seconds + 0.5f)); }

    ManualClock clock;
    RandomSource random;
    Input player;
    Device device;
    Scene scene;

private:
    Platform complete(Platform parts) {
        parts.clock = &clock;
        parts.random = &random;
        parts.input = &player;
        parts.device = &device;
        parts.typesetter = &installed_fonts();
        return parts;
    }
};

}  // namespace brinehold
