#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace brinehold {

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { next_frame, end_of_frame, physics_step, seconds, real_seconds };
    Kind kind = Kind::next_frame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

/// Until after the next frame's updates.
inline constexpr Wait next_frame{Wait::Kind::next_frame};
/// Until this frame has been drawn; from the end of a frame, until the end of the next.
inline constexpr Wait end_of_frame{Wait::Kind::end_of_frame};
/// Until the next physics step and its triggers are over.
inline constexpr Wait physics_step{Wait::Kind::physics_step};
/// Game time, which follows the time scale.
constexpr Wait wait_seconds(float seconds) { return {Wait::Kind::seconds, seconds}; }
constexpr Wait wait_real_seconds(float seconds) { return {Wait::Kind::real_seconds, seconds}; }

/// A resumable routine. It does nothing until it is given to `Component::start_routine` or awaited by another.
/// Take parameters by value, and do not make one from a lambda with captures: neither a reference nor a capture
/// outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Frame await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Names a routine that was started. A default handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void stop();

private:
    friend class Scheduler;
    std::weak_ptr<struct RoutineTask> task_;
};

}  // namespace brinehold
