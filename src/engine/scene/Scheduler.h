#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

/// One started routine, with the routines that it is awaiting as parts of itself.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    RoutineTask(Routine started, Component& startedBy);

    /// Runs on to the next wait, if the present one is over.
    void ResumeIfDue();
    void Resume();
    void Stop();

    std::optional<Routine> routine;
    Ref<Component> owner;
    std::coroutine_handle<> innermost;
    Wait wait;
    double wakeTime = 0;
    int64_t waitFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;

private:
    bool IsDue();
};

/// Keeps track of who is to be called when. The scene layer fills it and the engine's frame empties it.
class Scheduler {
public:
    enum class Queue { Frame, PhysicsStep, EndOfFrame };

    /// For a component that has just been enabled.
    static void Schedule(Component& component);
    static void Enqueue(Queue queue, std::shared_ptr<RoutineTask> task);
    static void DestroyLater(Observable& target, float seconds);
    /// Keeps the memory of something destroyed until the frame ends.
    static void Bury(std::shared_ptr<void> remains);

    /// Runs the pending `OnStart`s, and those of the components that they enable.
    static void RunStarts();
    /// `PhysicsStep`, `Frame` or `LateFrame`, after the pending starts.
    static void RunPass(Callback callback);
    static void RunRoutines(Queue queue);
    static void RunDestruction();
    static void Clear();

    static void SortByOrder(std::vector<Ref<Component>>& components);
};

}  // namespace vantrel
