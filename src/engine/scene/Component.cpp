/*
 * Takes a component through creation, enabling, disabling and destruction. The flags record which
 * callbacks have run, and `Reconcile` compares them with the state of the node and the component's
 * own switch to run what is due. Both `SetEnabled` and the node call it after changing their part.
 * `RunDestroy` undoes all of it once, before the object is taken out of its node.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"

namespace vantrel {

Component::~Component() = default;

std::string Component::Path() const {
    return _node->Path() + ":" + _type->name;
}

void Component::SetEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) return;
    _isEnabled = isEnabled;
    // Before creation only the switch is stored; the `Reconcile` that creates the component reads
    // it.
    if (_isCreated) Reconcile();
}

void Component::DestroyAfter(float seconds) {
    Scheduler::DestroyLater(*this, seconds);
}

void Component::DestroyNow() {
    if (_isDying) return;
    RunDestroy();
    MarkDestroyed();

    auto& components = _node->_components;
    // Looked up only after the callbacks, which may have added or removed components and so
    // shifted the list.
    const auto place = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    // Handed over instead of deleted, because this method is still running on the object.
    Scheduler::Bury(std::move(*place));
    components.erase(place);
}

RoutineHandle Component::Start(Routine routine) {
    if (_isDying || !_node->IsActive()) return {};
    const auto task = std::make_shared<RoutineTask>(std::move(routine), *this);
    std::erase_if(_routines, [](const std::weak_ptr<RoutineTask>& other) { return other.expired(); });
    // Listed before it first runs, so that a `StopRoutines` from within its first stretch finds
    // it.
    _routines.push_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopRoutines() {
    // The list is emptied first, so whatever stopping sets off cannot disturb the loop.
    for (const std::weak_ptr<RoutineTask>& task : std::exchange(_routines, {})) RoutineHandle(task).Stop();
}

void Component::StopListening(const EventBase& event) {
    std::erase_if(_subscriptions, [&](const Subscription& subscription) { return subscription.IsTo(event); });
}

void Component::Reconcile() {
    if (_node->IsActive() && !_isCreated && !_isDying) {
        // Set before the callback, so that a `Reconcile` from inside `OnCreate` does not create
        // twice.
        _isCreated = true;
        RunGuarded(this, [this] { OnCreate(); });
    }
    // `OnCreate` may have destroyed, disabled or deactivated the component, so everything is
    // checked afresh from here on.
    if (_isDying) return;

    if (!_node->IsActive()) StopRoutines();
    if (!_isEnabled || !_node->IsActive()) return StopRunning();
    if (_isRunning) return;
    _isRunning = true;
    Scheduler::Schedule(*this);
    RunGuarded(this, [this] { OnEnable(); });
}

void Component::StopRunning() {
    if (!_isRunning) return;
    _isRunning = false;
    // Cleared before `OnDisable`, so events raised in there no longer reach this component.
    _subscriptions.clear();
    RunGuarded(this, [this] { OnDisable(); });
}

void Component::RunDestroy() {
    if (_isDying) return;
    // From here on `Reconcile` does nothing, so no callback below can enable the component again.
    _isDying = true;
    StopRoutines();
    StopRunning();
    if (_isCreated) RunGuarded(this, [this] { OnDestroy(); });
    // Drops what `OnDisable` or `OnDestroy` may have subscribed to.
    _subscriptions.clear();
}

void Component::MarkUnused(Callback callback) {
    // The bit is the position in `Callback`: `LateFrame` is 2, so it sets 4. It is kept in the
    // type and thus holds for all components of the class.
    _type->unusedCallbacks |= 1u << static_cast<int>(callback);
}

void Component::OnPhysicsStep() {
    MarkUnused(Callback::PhysicsStep);
}
void Component::OnFrame() {
    MarkUnused(Callback::Frame);
}
void Component::OnLateFrame() {
    MarkUnused(Callback::LateFrame);
}
void Component::OnCollisionEnter(const Collision&) {
    MarkUnused(Callback::CollisionEnter);
}
void Component::OnCollisionStay(const Collision&) {
    MarkUnused(Callback::CollisionStay);
}
void Component::OnCollisionExit(const Collision&) {
    MarkUnused(Callback::CollisionExit);
}
void Component::OnTriggerEnter(Collider&) {
    MarkUnused(Callback::TriggerEnter);
}
void Component::OnTriggerStay(Collider&) {
    MarkUnused(Callback::TriggerStay);
}
void Component::OnTriggerExit(Collider&) {
    MarkUnused(Callback::TriggerExit);
}
void Component::OnBecameVisible() {
    MarkUnused(Callback::BecameVisible);
}
void Component::OnBecameInvisible() {
    MarkUnused(Callback::BecameInvisible);
}
void Component::OnMoved() {
    MarkUnused(Callback::Moved);
}
void Component::OnParentChanged() {
    MarkUnused(Callback::ParentChanged);
}
void Component::OnChildrenChanged() {
    MarkUnused(Callback::ChildrenChanged);
}
void Component::OnLayerChanged() {
    MarkUnused(Callback::LayerChanged);
}
void Component::OnApplicationPause(bool) {
    MarkUnused(Callback::ApplicationPause);
}
void Component::OnApplicationFocus(bool) {
    MarkUnused(Callback::ApplicationFocus);
}
void Component::OnApplicationQuit() {
    MarkUnused(Callback::ApplicationQuit);
}

}  // namespace vantrel
