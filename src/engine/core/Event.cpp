/*
 * Keeps listeners in a list that may change while it is being called. The event owns the list
 * through a shared state, and a `Subscription` knows that state only weakly, so either may go
 * first. `Raise` holds on to the list it walks, which makes `Edit` copy it before a change.
 */
#include "engine/core/Event.h"

#include "engine/core/Counted.h"

namespace vantrel {

struct EventBase::Listener : Counted<Listener> {
    Listener(Handler handler, Observable* owner)
        : handler(std::move(handler)), owner(owner), hasOwner(owner != nullptr) {}

    Handler handler;
    Ref<Observable> owner;
    // Tells a listener that never had an owner from one whose owner is gone, as `owner` is null in
    // both cases.
    bool hasOwner;
};

struct EventBase::State {
    using List = std::vector<std::shared_ptr<Listener>>;

    /// A raise in progress shares the list, so a change then goes to a copy.
    List& Edit() {
        // Only the pointers are copied. Further changes during the same raise find the new list
        // unshared and edit it directly.
        if (listeners.use_count() > 1) listeners = std::make_shared<List>(*listeners);
        return *listeners;
    }

    std::shared_ptr<List> listeners = std::make_shared<List>();
};

bool EventBase::HasListeners() const {
    return _state && !_state->listeners->empty();
}

int EventBase::LiveListenerCount() {
    return Listener::LiveCount();
}

Subscription EventBase::Add(Observable* owner, Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    const auto listener = std::make_shared<Listener>(std::move(handler), owner);
    _state->Edit().push_back(listener);

    Subscription subscription;
    subscription._state = _state;
    // Serves only to find the listener again and is never followed.
    subscription._listener = listener.get();
    return subscription;
}

void EventBase::Raise(void* arguments) const {
    if (!HasListeners()) return;
    const std::shared_ptr<State::List> snapshot = _state->listeners;
    for (const std::shared_ptr<Listener>& listener : *snapshot) {
        if (listener->hasOwner && !listener->owner) continue;
        RunGuarded(listener->owner.Get(), [&] { listener->handler(arguments); });
    }
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _state = std::move(other._state);
        _listener = other._listener;
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // Emptying `_state` first makes a second `Reset` do nothing, and the lock keeps the list alive
    // until the end.
    const std::shared_ptr<EventBase::State> state = std::exchange(_state, {}).lock();
    if (!state) return;

    // The handler may own further subscriptions to this event, so it dies only once the list is whole again.
    EventBase::State::List& listeners = state->Edit();
    // The search must follow `Edit`, which may have swapped the list. It finds the listener
    // because nothing but this subscription removes it.
    const auto place = std::ranges::find(listeners, _listener, &std::shared_ptr<EventBase::Listener>::get);
    const std::shared_ptr<EventBase::Listener> removed = std::move(*place);
    listeners.erase(place);
}

bool Subscription::IsTo(const EventBase& event) const {
    return event._state && _state.lock() == event._state;
}

}  // namespace vantrel
