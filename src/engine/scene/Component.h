#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace vantrel {

class Collider;
struct Collision;

enum class Callback {
    PhysicsStep,
    Frame,
    LateFrame,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    BecameVisible,
    BecameInvisible,
    Moved,
    ParentChanged,
    ChildrenChanged,
    LayerChanged,
    ApplicationPause,
    ApplicationFocus,
    ApplicationQuit,
};

/// A behaviour of a node. Override only the callbacks that you need: the others cost nothing. Any callback may
/// activate, deactivate, create or destroy anything, itself included. What one throws is logged and the game goes on.
///
/// Every concrete component has a `REGISTER_TYPE` in its .cpp file. A clone gets the fields that `Describe` lists.
class Component : public Observable, public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *_node; }
    std::string Path() const override;

    /// Another component of the same node.
    template <class T>
    Ref<T> Get() const {
        return _node->Get<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _isRunning; }

    /// At the end of the frame. The node stays.
    void Destroy() { DestroyAfter(0); }
    void DestroyAfter(float seconds);
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or this component is destroyed, but
    /// not when the component is only disabled. Does nothing on an inactive node.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

protected:
    /// Listens until this component is disabled. `handler` is a member function or anything callable, and takes all
    /// of the event's arguments or none.
    template <class Class, class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler Class::* handler) {
        _subscriptions.push_back(event.Subscribe(static_cast<Class*>(this), handler));
    }
    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler) {
        _subscriptions.push_back(event.Subscribe(this, std::move(handler)));
    }
    void StopListening(const EventBase& event);

private:
    friend class Callbacks;
    friend class Node;
    friend class NodeBuilder;
    friend class Scheduler;

    /// Lower orders start and get their step and frame callbacks first; equal ones go in the order of enabling.
    virtual int Order() const { return 0; }

    /// Once, when the node is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first physics step or frame, so that a creator can set fields in between.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    // These defaults tell the engine never to call them again for the class, which is why no override may call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    // Contacts and visibility reach every component of an active node, enabled or not.
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnBecameVisible();
    virtual void OnBecameInvisible();

    // For engine components that mirror the hierarchy elsewhere. They reach enabled components in the middle of the
    // change, so they only take a note and leave the hierarchy alone.
    /// The world transform has changed. Not called again until somebody has read it.
    virtual void OnMoved();
    /// The parent of this node or of an ancestor has changed.
    virtual void OnParentChanged();
    /// A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged();
    virtual void OnLayerChanged();

    /// Going to the background (true) and coming back.
    virtual void OnApplicationPause(bool isPaused);
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void OnApplicationQuit();

    bool Uses(Callback callback) const { return !(_type->unusedCallbacks >> static_cast<int>(callback) & 1); }
    void MarkUnused(Callback callback);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the flags now call for.
    void Reconcile();
    void StopRunning();
    void RunDestroy();

    Node* _node = nullptr;
    Type* _type = nullptr;
    std::vector<Subscription> _subscriptions;
    std::vector<std::weak_ptr<RoutineTask>> _routines;
    uint32_t _passes = 0;  ///< A bit for each `Callback` in whose pass it has a place.
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
};

}  // namespace vantrel
