#include "engine/scene/Callbacks.h"

namespace vantrel {

bool Callbacks::IsWanted(const Node& node, Callback callback) {
    return std::ranges::any_of(node._components,
                               [callback](const auto& component) { return component->Uses(callback); });
}

template <class Function>
void Callbacks::ForEachUser(Node& node, Callback callback, Function function) {
    if (!node.IsActive() || !IsWanted(node, callback)) return;

    // Destroyed components keep their memory until the frame ends.
    std::vector<Component*> users;
    for (const auto& component : node._components) {
        if (component->Uses(callback)) users.push_back(component.get());
    }
    for (Component* user : users) {
        if (node.IsActive() && user->_isCreated && !user->_isDying) RunGuarded(user, [&] { function(*user); });
    }
}

void Callbacks::Send(Node& node, Callback callback, const Collision& collision) {
    ForEachUser(node, callback, [&](Component& user) {
        if (callback == Callback::CollisionEnter) user.OnCollisionEnter(collision);
        if (callback == Callback::CollisionStay) user.OnCollisionStay(collision);
        if (callback == Callback::CollisionExit) user.OnCollisionExit(collision);
    });
}

void Callbacks::Send(Node& node, Callback callback, Collider& other) {
    ForEachUser(node, callback, [&](Component& user) {
        if (callback == Callback::TriggerEnter) user.OnTriggerEnter(other);
        if (callback == Callback::TriggerStay) user.OnTriggerStay(other);
        if (callback == Callback::TriggerExit) user.OnTriggerExit(other);
    });
}

void Callbacks::Send(Node& node, Callback callback, bool flag) {
    ForEachUser(node, callback, [&](Component& user) {
        if (callback == Callback::BecameVisible) user.OnBecameVisible();
        if (callback == Callback::BecameInvisible) user.OnBecameInvisible();
        if (callback == Callback::ApplicationPause) user.OnApplicationPause(flag);
        if (callback == Callback::ApplicationFocus) user.OnApplicationFocus(flag);
        if (callback == Callback::ApplicationQuit) user.OnApplicationQuit();
    });
}

void Callbacks::NoteChange(Node& node, Callback callback) {
    if (!node.IsActive()) return;
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& user = *node._components[i];
        if (!user._isRunning || !user.Uses(callback)) continue;
        RunGuarded(&user, [&] {
            if (callback == Callback::Moved) user.OnMoved();
            if (callback == Callback::ParentChanged) user.OnParentChanged();
            if (callback == Callback::ChildrenChanged) user.OnChildrenChanged();
            if (callback == Callback::LayerChanged) user.OnLayerChanged();
        });
    }
}

}  // namespace vantrel
