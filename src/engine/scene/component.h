#pragma once

#include <cstdint>
#include <functional>

#include "engine/fwd.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace brinehold {

/// A behaviour on an object. Its operations work whether or not it is active; only the hooks depend on that.
/// Hooks must be public. One that throws is logged as an error and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const;

    // The object's own flag, whatever its ancestors' are.
    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    void set_shown(bool shown);
    bool shown() const;

    /// The component's own switch, apart from its object's.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Enabled, on an object that is active, and created.
    bool live() const { return live_; }

    /// Runs `routine` at once to its first wait. It is stopped when the object is next deactivated (not when the
    /// component is disabled); if it deactivates the object itself, it runs on to its next wait.
    RoutineHandle start_routine(Routine routine);
    void stop_routines();
    /// Calls `action` after so much game time, even if the object has been deactivated by then.
    RoutineHandle invoke_after(float seconds, std::function<void()> action);

    /// Once, when the tree that it was built in is complete, even on a hidden object. In the order of making.
    virtual void on_create() {}
    /// Each time it becomes live, synchronously; also through an ancestor or a new parent.
    virtual void on_enable() {}
    /// Once, after the first `on_enable` and before the first update.
    virtual void on_start() {}
    virtual void on_disable() {}
    /// Before its object is destroyed; not when the whole scene is torn down.
    virtual void on_destroy() {}

    // Only while live.
    virtual void on_physics_step() {}
    virtual void on_update() {}
    /// After updates and timed routines, before late updates.
    virtual void on_animate() {}
    virtual void on_late_update() {}

    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(Collider& /*other*/) {}
    virtual void on_became_visible() {}
    virtual void on_became_invisible() {}

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    /// Fires `on_enable` or `on_disable` if `live` is out of date.
    void refresh();

    Object* object_ = nullptr;
    /// Its place in the order of making, which is the order of the hooks.
    std::uint32_t order_ = 0;
    /// One bit for each per-frame hook that its class overrides.
    std::uint8_t phases_ = 0;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false, has_routines_ = false;
};

}  // namespace brinehold
