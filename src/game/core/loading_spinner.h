#pragma once

#include "engine/scene/scene.h"

namespace brinehold {

/// Turns its widget for as long as something is loading.
class LoadingSpinner : public Component {
public:
    bool is_loading = false;
    float degrees_per_second = 240;

    void on_update() override {
        if (is_loading) object().rotate(axis::forward, -degrees_per_second * frame_time());
    }
};

}  // namespace brinehold
