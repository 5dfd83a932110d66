/*
 * Passes engine events to the components of a node that use them. Each node keeps a bit for each
 * callback, where a set bit means that some component may use it and a cleared one saves the
 * search. Both ways of delivery clear the bit when a search finds no user. Send gathers the users
 * before it calls them, while NoteChange walks the live list, and both run handlers through
 * RunGuarded.
 */
#include "engine/scene/Callbacks.h"

namespace vantrel {

namespace {

uint32_t Bit(Callback callback) {
    return 1u << static_cast<int>(callback);
}

}  // namespace

// A type only ever learns that it does not use a callback, so a node's bits stay true for what its components may use
// as long as a new component adds its own.
bool Callbacks::IsWanted(const Node& node, Callback callback) {
    if (!(node._usedCallbacks & Bit(callback))) return false;
    if (std::ranges::any_of(node._components, [callback](const auto& component) { return component->Uses(callback); }))
        return true;
    // The node is const, but this bit only caches the outcome of the search above.
    node._usedCallbacks &= ~Bit(callback);
    return false;
}

template <class Function>
void Callbacks::ForEachUser(Node& node, Callback callback, Function function) {
    if (!node.IsActive() || !IsWanted(node, callback)) return;

    // Destroyed components keep their memory until the frame ends.
    std::vector<Component*> users;
    // Gathered first, because a handler may add or remove components, which would upset a loop
    // over the node's own list.
    for (const auto& component : node._components) {
        if (component->Uses(callback)) users.push_back(component.get());
    }
    for (Component* user : users) {
        // Asked again before each call, as an earlier handler may have switched the node off or
        // destroyed a later user.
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

// Only pause and focus pass the flag on; for the others its value does not matter.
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
    if (!node.IsActive() || !(node._usedCallbacks & Bit(callback))) return;
    bool isUsed = false;
    // Goes by index and reads the size anew each time, so that a handler may add components even
    // if the list moves in memory.
    for (size_t i = 0; i < node._components.size(); ++i) {
        Component& user = *node._components[i];
        if (!user.Uses(callback)) continue;
        // Noted before the check for running, so that a user that is not running yet keeps the
        // node's bit set for later changes.
        isUsed = true;
        if (!user._isRunning) continue;
        RunGuarded(&user, [&] {
            if (callback == Callback::Moved) user.OnMoved();
            if (callback == Callback::ParentChanged) user.OnParentChanged();
            if (callback == Callback::ChildrenChanged) user.OnChildrenChanged();
            if (callback == Callback::LayerChanged) user.OnLayerChanged();
        });
    }
    if (!isUsed) node._usedCallbacks &= ~Bit(callback);
}

}  // namespace vantrel
