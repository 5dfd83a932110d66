#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace vantrel {

class Subscription;

/// What every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool HasListeners() const;
    /// Of every event, so that what a program leaves behind can be seen.
    static int LiveListenerCount();

protected:
    using Handler = std::function<void(void* arguments)>;

    Subscription Add(Observable* owner, Handler handler);
    void Raise(void* arguments) const;

private:
    friend class Subscription;
    struct Listener;
    struct State;

    std::shared_ptr<State> _state;
};

/// Keeps one listener on an event until it is reset or goes out of scope. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();
    bool IsTo(const EventBase& event) const;
    bool IsActive() const { return !_state.expired(); }

private:
    friend class EventBase;

    std::weak_ptr<EventBase::State> _state;
    const EventBase::Listener* _listener = nullptr;
};

/// Synchronous and re-entrant. A raise calls a snapshot of the listeners in subscription order: one added during it is
/// not called, one removed during it still is, and one whose owner is destroyed never is. What a listener throws is
/// logged and the others are still called.
///
/// A handler takes either all of the arguments or none. Components use `Component::Listen`.
template <class... Args>
class Event : public EventBase {
public:
    void operator()(Args... args) const {
        Arguments arguments(args...);
        Raise(&arguments);
    }

    template <class Function>
    Subscription Subscribe(Function function) {
        return Subscribe(nullptr, std::move(function));
    }

    /// `function` is a member function of `owner`, or anything callable that must not outlive it.
    template <class Owner, class Function>
    Subscription Subscribe(Owner owner, Function function) {
        Observable* observed = nullptr;
        if constexpr (std::is_convertible_v<Owner, Observable*>) observed = owner;

        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Add(observed, [owner, function](void* arguments) { Call(arguments, function, owner); });
        } else {
            return Add(observed, [call = std::move(function)](void* arguments) mutable { Call(arguments, call); });
        }
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Function, class... Owner>
    static void Call([[maybe_unused]] void* arguments, Function& function, Owner... owner) {
        if constexpr (std::is_invocable_v<Function&, Owner..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(function, owner..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            std::invoke(function, owner...);
        }
    }
};

}  // namespace vantrel
