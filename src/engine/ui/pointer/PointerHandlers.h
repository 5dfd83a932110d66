#pragma once

#include <memory>

#include "engine/math/Math.h"

/// A component takes touches on its widget by implementing these. A touch goes to the front widget that has any such
/// handler or a graphic that `blocks`, and from there up to the nearest node with a handler of the kind in question.
namespace vantrel {

/// One finger. It is the same object from landing to lifting and is kept up to date; `shared_from_this` keeps it.
struct PointerState : std::enable_shared_from_this<PointerState> {
    int finger = 0;
    Vec2 startPosition;  ///< Pixels from the bottom left.
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    bool isDragging = false;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerState& pointer) = 0;
    /// Wherever the finger lifts, or earlier when another node starts to be dragged by it.
    virtual void OnPointerUp(const PointerState& pointer) = 0;
};

class TapHandler {
public:
    virtual ~TapHandler() = default;

    /// The finger has landed and lifted here, and has dragged nothing.
    virtual void OnTap(const PointerState& pointer) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Without this, the drag starts once the finger has moved further than a tap would.
    virtual bool DragsAtOnce() const { return false; }
    /// A handler that refuses the first movement leaves the drag to its parents.
    virtual bool WantsDrag([[maybe_unused]] Vec2 movement) const { return true; }

    virtual void OnDragStarted(const PointerState&) {}
    virtual void OnDrag(const PointerState&) {}
    virtual void OnDragEnded(const PointerState&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// Positive away from the user. `Input::WheelPinch` gives the same turn as a pinch.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace vantrel
