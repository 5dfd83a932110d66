#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantrel {

/// Positions and movements are in pixels.
struct TouchScreenHandlerPositionData {
    std::string ident;
    Vec2 position, delta;
};

struct TouchScreenHandlerDragData {
    std::string ident;
    Vec2 delta;
};

struct TouchScreenHandlerPinchData {
    std::string ident;
    float delta = 0;  ///< Positive when the fingers part.
};

/// An invisible area that turns touches into gestures. Listeners pick their area by its `ident`.
class TouchScreenHandler : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    static inline Event<const TouchScreenHandlerPositionData&> OnTouchDown, OnTouchUp, OnTouchTap;
    static inline Event<const TouchScreenHandlerDragData&> OnTouchDrag;
    /// Also for the mouse's wheel.
    static inline Event<const TouchScreenHandlerPinchData&> OnTouchPinch;

    std::string ident;

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override;
    void OnDrag(const PointerState& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnEnable() override;

private:
    struct Pointer {
        std::shared_ptr<const PointerState> eventData;
        double onStartTime;  ///< Real seconds.
    };

    std::vector<Pointer> _pointers;
};

}  // namespace vantrel
