/*
 * Holds one plan of all pending work: components awaiting `OnStart`, ordered callback passes,
 * routine queues, timed destructions and memory to release. Components enter through `Schedule`
 * and leave a pass lazily, when it finds them gone, not running or no longer using the callback.
 * Callbacks may schedule more work at any point, so the lists they can extend are swapped out,
 * staged as arrivals or walked by index.
 */
#include "engine/scene/Scheduler.h"

namespace vantrel {
namespace {

// Their numeric values index `Plan::passes`, which has one slot per entry here, so they must stay
// within 0 to 2.
constexpr Callback PASSES[] = {Callback::PhysicsStep, Callback::Frame, Callback::LateFrame};

struct Place {
    Ref<Component> component;
    int order;
};

struct Pass {
    std::vector<Place> places;
    std::vector<Place> arrivals;  ///< They join at the start of the next pass.
};

struct Doomed {
    Ref<Observable> target;
    double time;
};

struct Plan {
    std::vector<Ref<Component>> starts;
    std::array<Pass, std::size(PASSES)> passes;
    std::array<std::vector<std::shared_ptr<RoutineTask>>, 3> queues;
    std::vector<Doomed> doomed;
    std::vector<std::shared_ptr<void>> graveyard;
};

Plan plan;

uint32_t BitOf(Callback callback) {
    return 1u << static_cast<int>(callback);
}

void AdmitArrivals(Pass& pass) {
    for (Place& arrival : pass.arrivals) {
        // Goes behind places of equal order: with orders 0, 0, 5, an arrival of order 0 lands at
        // index 2. This relies on `places` being sorted already.
        const auto after = std::ranges::upper_bound(pass.places, arrival.order, {}, &Place::order);
        pass.places.insert(after, std::move(arrival));
    }
    pass.arrivals.clear();
}

}  // namespace

void Scheduler::Schedule(Component& component) {
    if (!component._isStarted) plan.starts.emplace_back(component);
    for (const Callback callback : PASSES) {
        // The bit stays set until a pass drops the component, so one disabled and enabled again in
        // between keeps its single place.
        if (!component.Uses(callback) || component._passes & BitOf(callback)) continue;
        component._passes |= BitOf(callback);
        plan.passes[static_cast<int>(callback)].arrivals.push_back({component, component.Order()});
    }
}

void Scheduler::Enqueue(Queue queue, std::shared_ptr<RoutineTask> task) {
    plan.queues[static_cast<int>(queue)].push_back(std::move(task));
}

void Scheduler::DestroyLater(Observable& target, float seconds) {
    // A delay of zero or less is stored as -1, so the next `RunDestruction` finds it due.
    plan.doomed.push_back({target, seconds > 0 ? Time::Precise() + seconds : -1});
}

void Scheduler::Bury(std::shared_ptr<void> remains) {
    plan.graveyard.push_back(std::move(remains));
}

void Scheduler::SortByOrder(std::vector<Ref<Component>>& components) {
    const auto order = [](const Ref<Component>& component) { return component ? component->Order() : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void Scheduler::RunStarts() {
    while (!plan.starts.empty()) {
        std::vector<Ref<Component>> starts = std::exchange(plan.starts, {});
        SortByOrder(starts);
        for (const Ref<Component>& waiting : starts) {
            Component* component = waiting.Get();
            // Skips a second entry for the same component. One disabled before its start is
            // dropped unstarted, and `Schedule` lists it again when it is enabled.
            if (!component || !component->_isRunning || component->_isStarted) continue;
            // Set before the call, so that a component enabled again during its own `OnStart` is
            // not started twice.
            component->_isStarted = true;
            RunGuarded(component, [component] { component->OnStart(); });
        }
    }
}

void Scheduler::RunPass(Callback callback) {
    RunStarts();
    Pass& pass = plan.passes[static_cast<int>(callback)];
    // Follows the starts, so components enabled there join this pass. Those enabled during the
    // loop below wait as arrivals, which keeps `places` from growing under it.
    AdmitArrivals(pass);

    void (Component::* const call)() = callback == Callback::Frame       ? &Component::OnFrame
                                       : callback == Callback::LateFrame ? &Component::OnLateFrame
                                                                         : &Component::OnPhysicsStep;
    bool hasGaps = false;
    for (Place& place : pass.places) {
        Component* component = place.component.Get();
        if (component && component->_isRunning && component->Uses(callback)) {
            // A component enabled again during this pass may not have started yet. It keeps its
            // place but is not called.
            if (component->_isStarted) RunGuarded(component, [&] { (component->*call)(); });
            continue;
        }
        // Lets `Schedule` give the component a new place later.
        if (component) component->_passes &= ~BitOf(callback);
        place.component = nullptr;
        hasGaps = true;
    }
    if (hasGaps) std::erase_if(pass.places, [](const Place& place) { return !place.component; });
}

void Scheduler::RunRoutines(Queue queue) {
    auto& waiting = plan.queues[static_cast<int>(queue)];
    if (waiting.empty()) return;
    // Tasks that wait again go into the emptied queue and are not met twice in this call.
    const auto tasks = std::exchange(waiting, {});
    waiting.reserve(tasks.size());
    for (const std::shared_ptr<RoutineTask>& task : tasks) {
        if (queue == Queue::Frame) {
            task->ResumeIfDue();
        } else {
            task->Resume();
        }
    }
}

void Scheduler::RunDestruction() {
    // Destroying one thing may doom another, which then goes in the same frame.
    for (size_t i = 0; i < plan.doomed.size(); ++i) {
        if (plan.doomed[i].time > Time::Precise()) continue;
        // Clearing the entry marks it for removal below. The index matters, since destroying may
        // add entries and move the vector's storage.
        Observable* target = std::exchange(plan.doomed[i].target, nullptr).Get();
        // A target that is already gone gives null, and both casts then do nothing.
        RunGuarded(target, [target] {
            if (auto* node = dynamic_cast<Node*>(target)) node->DestroyNow();
            if (auto* component = dynamic_cast<Component*>(target)) component->DestroyNow();
        });
    }
    // Entries due later stay. The graveyard is then emptied repeatedly, because destructors may
    // bury more.
    std::erase_if(plan.doomed, [](const Doomed& doomed) { return !doomed.target; });
    while (!plan.graveyard.empty()) std::exchange(plan.graveyard, {});
}

void Scheduler::Clear() {
    RunDestruction();
    // The old plan dies as a temporary, so destructors that call the scheduler meet a valid, empty
    // plan.
    std::exchange(plan, {});
}

}  // namespace vantrel
