#pragma once

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace brinehold {

/// Calls a hook. If it throws, logs where and why, and carries on.
template <class... Args>
void run_hook(Component& component, void (Component::*hook)(Args&...), Args&... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& failure) {
        log_error(component.object().path() + ": " + failure.what());
    }
}

}  // namespace brinehold
