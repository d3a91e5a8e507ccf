/*
 * Maps progress through easing curves and feeds the result to a callback frame by frame, in a
 * coroutine that keeps the elapsed time while it is suspended.
 */
#include "engine/scene/tween.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace brinehold {

namespace {
// Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35 - 1.7), about -0.09.
float in_back(float t) {
    constexpr float overshoot = 1.7f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A drop and three bounces, each half as long as the one before.
float out_bounce(float t) {
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float half_length = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    // The bounces centre on 1.5, 2.25 and 2.625, so each meets 1 at both ends: time 2 gives 0.9375
    // + 0.0625.
    const float from_peak = time - (3 - 3 * half_length);
    return 1 - half_length * half_length + from_peak * from_peak;
}
}  // namespace

float eased(Ease ease, float progress) {
    const float t = clamp01(progress), left = 1 - t;
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in_quad: return t * t;
        case Ease::out_quad: return 1 - left * left;
        case Ease::in_out_sine: return (1 - std::cos(pi * t)) / 2;
        case Ease::in_back: return in_back(t);
        case Ease::out_back: return 1 - in_back(left);
        case Ease::out_bounce: return out_bounce(t);
    }
    return t;
}

Routine tween(float seconds, Ease ease, std::function<void(float)> apply) {
    // With zero seconds the loop is skipped, so nothing divides by zero and only the final 1 is
    // applied.
    for (float elapsed = 0; elapsed < seconds; elapsed += frame_time()) {
        apply(eased(ease, elapsed / seconds));
        co_await next_frame;
    }
    apply(1);
}

}  // namespace brinehold
