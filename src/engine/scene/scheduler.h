#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace brinehold {

/// A routine that has been started.
struct RoutineTask {
    Routine routine;
    Ref<Component> owner;
    bool survives_deactivation = false;
    /// The innermost of the nested routines, and what it waits for.
    std::coroutine_handle<> waiting;
    Wait::Kind wait = Wait::Kind::next_frame;
    /// On the clock that the wait names.
    double due = 0;
    int waiting_since_frame = 0;
    bool stopped = false;
};

/// Keeps a scene's routines and resumes them when they are due, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(Scene& scene) : scene_(scene) {}

    RoutineHandle start(Component& owner, Routine routine, bool survives_deactivation);
    void stop_routines_of(const Component& owner);

    void resume_after_physics_step();
    void resume_timed();
    void resume_at_end_of_frame();

    /// Notes what the routine that is running waits for.
    static void suspend(const Wait& wait, std::coroutine_handle<> waiting);

private:
    void resume_where(const std::function<bool(const RoutineTask&)>& is_due);
    void resume(RoutineTask& task);

    Scene& scene_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace brinehold
