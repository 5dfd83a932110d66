#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// How the engine's systems reach the callbacks of a node's components.
class Callbacks {
public:
    /// False once every component of the node is known not to override the callback.
    static bool IsWanted(const Node& node, Callback callback);

    /// `CollisionEnter`, `CollisionStay` or `CollisionExit`.
    static void Send(Node& node, Callback callback, const Collision& collision);
    /// `TriggerEnter`, `TriggerStay` or `TriggerExit`.
    static void Send(Node& node, Callback callback, Collider& other);
    /// Visibility and application callbacks. `flag` is the argument of those that take one.
    static void Send(Node& node, Callback callback, bool flag = false);
    /// `Moved`, `ParentChanged`, `ChildrenChanged` or `LayerChanged`.
    static void NoteChange(Node& node, Callback callback);

private:
    template <class Function>
    static void ForEachUser(Node& node, Callback callback, Function function);
};

}  // namespace vantrel
