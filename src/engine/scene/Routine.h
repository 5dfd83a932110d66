#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vantrel {

struct RoutineTask;

/// A routine that has been started. Waiting for it with `co_await` does not own it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. From inside the routine it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// What a routine waits for. Use the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Until };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After drawing, in this frame unless that is already over.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// After the next physics step and its contacts.
inline Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Game time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Goes on at time scale 0.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tests at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// Work that spans frames. Nothing runs until it is given to `Component::Start` or awaited by another routine, which
/// runs it as a part of itself. A routine takes its arguments by value, and a capturing lambda is never one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Pause {
        RoutineTask& task;
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::Until && wait.condition(); }
        void await_suspend(std::coroutine_handle<> routine);
        void await_resume() const {}
    };

    struct Call {
        Handle inner;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Handle outer) const;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(Wait wait) const { return {*task, std::move(wait)}; }
        Pause await_transform(const RoutineHandle& other) const;
        Call await_transform(Routine&& inner) const { return {inner._handle}; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend struct RoutineTask;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace vantrel
