/*
 * Keeps a component's live state in step with its own flags and its object's activity, and hands
 * its routines to the scene's scheduler.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/hook.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace brinehold {

namespace {
Routine call_later(float seconds, std::function<void()> action) {
    co_await wait_seconds(seconds);
    action();
}
}  // namespace

Scene& Component::scene() const { return object_->scene(); }
void Component::set_shown(bool shown) { object_->set_shown(shown); }
bool Component::shown() const { return object_->shown(); }

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

RoutineHandle Component::start_routine(Routine routine) {
    return scene().scheduler_->start(*this, std::move(routine), false);
}

void Component::stop_routines() {
    // Object::spread_activity() also calls this on components without routines; the flag spares
    // them the scheduler.
    if (std::exchange(has_routines_, false)) scene().scheduler_->stop_routines_of(*this);
}

RoutineHandle Component::invoke_after(float seconds, std::function<void()> action) {
    // Passing true lets the wait outlast deactivation, unlike in start_routine().
    return scene().scheduler_->start(*this, call_later(seconds, std::move(action)), true);
}

void Component::refresh() {
    const bool should_be_live = created_ && enabled_ && object_->active();
    if (should_be_live == live_) return;
    // Stored before the hook runs, so that a hook may switch the component again: disabling itself
    // in on_enable() runs on_disable() at once, nested.
    live_ = should_be_live;
    scene().set_listening(*this, live_);
    if (live_ && !started_) scene().unstarted_.push_back(this);
    run_hook(*this, live_ ? &Component::on_enable : &Component::on_disable);
}

}  // namespace brinehold
