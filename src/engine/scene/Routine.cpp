/*
 * Runs coroutines that span frames. Each suspension files the task in a `Scheduler` queue, and the
 * scheduler later resumes the innermost coroutine from there. `Call` passes control into an
 * awaited routine and `Return` passes it back, so a nest of routines shares one task and one wait.
 * A stop sets a flag at once, but the coroutine is destroyed only when none of its code is
 * executing.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace vantrel {
namespace {

/// A wait of a whole number of frames must not take one more because of rounding.
constexpr double ROUNDING_SLACK = 0.00001;

}  // namespace

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> task = _task.lock();
    return task && !task->isStopped;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineTask> task = _task.lock()) task->Stop();
}

void Routine::Pause::await_suspend(std::coroutine_handle<> routine) {
    using enum Wait::Kind;
    task.innermost = routine;
    // `IsDue` refuses while the frame is unchanged, so a wait begun in frame 7 ends in frame 8 at
    // the earliest, even `Seconds(0)`.
    task.waitFrame = Time::Frame();
    task.wakeTime = (wait.kind == RealSeconds ? Time::PreciseUnscaled() : Time::Precise()) + wait.seconds;
    task.wait = std::move(wait);

    // Timed, conditional and next-frame waits share the Frame queue, where `ResumeIfDue` tests
    // them. The other two queues resume their tasks without a test.
    const Scheduler::Queue queue = task.wait.kind == EndOfFrame    ? Scheduler::Queue::EndOfFrame
                                   : task.wait.kind == PhysicsStep ? Scheduler::Queue::PhysicsStep
                                                                   : Scheduler::Queue::Frame;
    Scheduler::Enqueue(queue, task.shared_from_this());
}

std::coroutine_handle<> Routine::Call::await_suspend(Handle outer) const {
    // Must be set before `inner` runs, since its first `co_await` dereferences the task.
    inner.promise().task = outer.promise().task;
    inner.promise().caller = outer;
    return inner;
}

void Routine::Call::await_resume() const {
    // Rethrown inside the caller, which may catch it. Uncaught, it travels outwards to the
    // outermost promise, where `Resume` reports it.
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle routine) const noexcept {
    const promise_type& promise = routine.promise();
    // The outermost routine has no caller, so the no-op coroutine returns control to `Resume`.
    return promise.caller ? promise.caller : std::noop_coroutine();
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) const {
    // An empty or expired handle counts as not running, so waiting for it does not suspend at all.
    return {*task, Until([other] { return !other.IsRunning(); })};
}

RoutineTask::RoutineTask(Routine started, Component& startedBy) : routine(std::move(started)), owner(startedBy) {
    routine->_handle.promise().task = this;
    innermost = routine->_handle;
}

bool RoutineTask::IsDue() {
    if (Time::Frame() == waitFrame) return false;
    if (wait.kind == Wait::Kind::Seconds) return Time::Precise() + ROUNDING_SLACK >= wakeTime;
    if (wait.kind == Wait::Kind::RealSeconds) return Time::PreciseUnscaled() + ROUNDING_SLACK >= wakeTime;
    if (wait.kind != Wait::Kind::Until) return true;

    // The condition is the routine's own code: it may stop the routine, and what it throws ends it.
    std::optional<bool> holds;
    // Keeps a `Stop` called by the condition from destroying the condition while it runs.
    isExecuting = true;
    RunGuarded(owner.Get(), [&] { holds = wait.condition(); });
    isExecuting = false;
    if (!holds || isStopped) Stop();
    return holds.value_or(false);
}

void RoutineTask::ResumeIfDue() {
    if (isStopped) return;
    if (IsDue()) return Resume();
    if (!isStopped) Scheduler::Enqueue(Scheduler::Queue::Frame, shared_from_this());
}

void RoutineTask::Resume() {
    if (isStopped) return;
    const Component* culprit = owner.Get();
    isExecuting = true;
    innermost.resume();
    isExecuting = false;

    // Still there even if the routine stopped itself, because `Stop` leaves it alone while
    // `isExecuting` is set.
    const Routine::Handle outermost = routine->_handle;
    if (const std::exception_ptr failure = outermost.promise().failure) {
        RunGuarded(culprit, [&] { std::rethrow_exception(failure); });
    }
    if (isStopped || outermost.done()) Stop();
}

void RoutineTask::Stop() {
    isStopped = true;
    // `Resume` or `IsDue` calls again once the routine's code has returned.
    if (isExecuting) return;
    wait = {};
    // Moved out first, since the destructors of its locals may stop it again.
    const std::optional<Routine> ended = std::move(routine);
}

}  // namespace vantrel
