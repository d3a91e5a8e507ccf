#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace brinehold {

enum class Ease {
    linear,
    in_quad,
    out_quad,

    in_out_sine,
    in_back,
    out_back,
    out_bounce
};

/// Bends a progress of 0..1 (clamped). The "back" curves overshoot.
float eased(Ease ease, float progress);

/// Calls `apply` with the eased progress: at once with 0, then every frame, and last with 1. Game time.
///     start_routine(tween(0.3f, Ease::out_back, [this](float t) { object().set_local_scale(t); }));
Routine tween(float seconds, Ease ease, std::function<void(float)> apply);

}  // namespace brinehold
