#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantrel {

struct Finger;
class Node;

/// Hands each finger to the handlers under it.
class PointerRouter {
public:
    /// The node that a finger landing there would meet first; empty when it would go through everything.
    static Ref<Node> HitTest(Vec2 screenPoint);
    /// The node that is pressed and tapped by a finger that meets `hit`.
    static Ref<Node> Receiver(const Ref<Node>& hit);

    void Dispatch();

private:
    struct Grip {
        std::shared_ptr<PointerState> pointer;
        Ref<Node> hit, pressed, tapped, dragged;
    };

    void Land(const Finger& finger);
    static void Move(Grip& grip, const Finger& finger);
    static void TryStartDrag(Grip& grip);
    static void Lift(Grip& grip, bool isCancelled);

    std::vector<Grip> _grips;
};

}  // namespace vantrel
