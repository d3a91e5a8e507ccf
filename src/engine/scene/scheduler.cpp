/*
 * Keeps the started routines and resumes each at the point of the frame that its wait asks for. A
 * routine runs until it awaits a `Wait`, which records in the current task what to resume and
 * when; the `resume_` methods later pick the tasks that are due. Stopping only marks a task, and
 * marked or ownerless tasks are swept out at the end of the frame.
 */
#include "engine/scene/scheduler.h"

#include <utility>

#include "engine/scene/scene.h"

namespace brinehold {

namespace {
// A `Wait` is handed only a coroutine handle, so `suspend` learns from here which task and scene
// it belongs to.
struct Running {
    RoutineTask* task = nullptr;
    Scene* scene = nullptr;
};
Running running;

/// Sums of frame times fall a hair short of the round numbers that routines wait for.
constexpr double clock_slack = 1e-5;
}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Scheduler::suspend(*this, waiting); }

bool RoutineHandle::running() const {
    const auto task = task_.lock();
    return task && !task->stopped && task->owner;
}

void RoutineHandle::stop() {
    if (const auto task = task_.lock()) task->stopped = true;
}

void Scheduler::suspend(const Wait& wait, std::coroutine_handle<> waiting) {
    RoutineTask& task = *running.task;
    const Scene& scene = *running.scene;
    // This may be a nested routine's handle rather than the task's outermost one; resuming it
    // continues at the innermost wait.
    task.waiting = waiting;
    task.wait = wait.kind;
    task.due = (wait.kind == Wait::Kind::real_seconds ? scene.real_time_ : scene.game_time_) + double(wait.seconds);
    task.waiting_since_frame = scene.frame_count_;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, bool survives_deactivation) {
    // Taken before the move, which empties `routine.frame_`.
    const std::coroutine_handle<> beginning = routine.frame_;
    const auto task = std::make_shared<RoutineTask>(std::move(routine), owner, survives_deactivation, beginning);
    owner.has_routines_ = true;
    tasks_.push_back(task);
    resume(*task);
    RoutineHandle handle;
    handle.task_ = task;
    return handle;
}

void Scheduler::stop_routines_of(const Component& owner) {
    for (const auto& task : tasks_)
        if (task->owner.get() == &owner && !task->survives_deactivation) task->stopped = true;
}

void Scheduler::resume_after_physics_step() {
    resume_where([](const RoutineTask& task) { return task.wait == Wait::Kind::physics_step; });
}

void Scheduler::resume_timed() {
    resume_where([this](const RoutineTask& task) {
        // A wait begun in this frame, say in an update hook of frame 7, is not looked at before
        // frame 8, even if its time is already up.
        if (task.waiting_since_frame == scene_.frame_count_) return false;
        switch (task.wait) {
            case Wait::Kind::next_frame: return true;
            case Wait::Kind::seconds: return scene_.game_time_ + clock_slack >= task.due;
            case Wait::Kind::real_seconds: return scene_.real_time_ + clock_slack >= task.due;
            default: return false;
        }
    });
}

void Scheduler::resume_at_end_of_frame() {
    resume_where([](const RoutineTask& task) { return task.wait == Wait::Kind::end_of_frame; });
    std::erase_if(tasks_, [](const auto& task) { return task->stopped || !task->owner; });
}

void Scheduler::resume_where(const std::function<bool(const RoutineTask&)>& is_due) {
    // Routines that are started meanwhile wait for the next round.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // Refers to the task itself, not to its place in the vector, which may move when the
        // routine starts another.
        RoutineTask& task = *tasks_[i];
        if (!task.stopped && task.owner && is_due(task)) resume(task);
    }
}

void Scheduler::resume(RoutineTask& task) {
    const Ref<Object> host = task.owner ? &task.owner->object() : nullptr;
    // A running routine may start another, which nests this call; the outer task must be current
    // again before its own next wait.
    const Running outer = std::exchange(running, {&task, &scene_});
    task.waiting.resume();
    running = outer;
    if (!task.routine.frame_.done()) return;
    task.stopped = true;
    // The coroutine machinery has stored the exception, and `await_resume` rethrows it inside the
    // guard.
    if (task.routine.frame_.promise().failure)
        guarded("routine of " + (host ? host->path() : "a destroyed object"), [&] { task.routine.await_resume(); });
}

}  // namespace brinehold
