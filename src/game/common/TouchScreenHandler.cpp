/*
 * Keeps a list of the pointers held down on the area and raises static events from it. A press
 * adds a pointer, and its release removes it; the number held decides whether a movement is a drag
 * or a pinch.
 */
#include "game/common/TouchScreenHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace vantrel {

REGISTER_TYPE(TouchScreenHandler);

void TouchScreenHandler::Describe(Fields& fields) {
    fields("ident", ident);
}

void TouchScreenHandler::OnEnable() {
    GetNode().GetOrAdd<Widget>();
    // Pointers held before the area was last disabled must not count towards a pinch.
    _pointers.clear();
}

void TouchScreenHandler::OnPointerDown(const PointerState& pointer) {
    _pointers.push_back({pointer.shared_from_this(), Time::Real()});
    OnTouchDown({ident, pointer.position, {}});
}

void TouchScreenHandler::OnDrag(const PointerState& pointer) {
    if (_pointers.size() != 2) return OnTouchDrag({ident, pointer.delta});
    const Vec2 other = _pointers[_pointers[0].eventData.get() == &pointer ? 1 : 0].eventData->position;
    // The position before this movement is the present one less its delta: fingers going from 100
    // to 110 pixels apart give 10.
    OnTouchPinch({ident, Distance(pointer.position, other) - Distance(pointer.position - pointer.delta, other)});
}

void TouchScreenHandler::OnWheel(float) {
    OnTouchPinch({ident, Input::WheelPinch()});
}

void TouchScreenHandler::OnPointerUp(const PointerState& pointer) {
    constexpr double LONGEST_TAP = 0.2;
    const TouchScreenHandlerPositionData data{ident, pointer.position, pointer.delta};
    OnTouchUp(data);

    const auto isLifted = [&](const Pointer& held) { return held.eventData.get() == &pointer; };
    const auto lifted = std::ranges::find_if(_pointers, isLifted);
    // A tap is raised after the touch-up, and needs the pointer's start time, so the pointer is
    // erased last.
    if (lifted != _pointers.end() && Length(pointer.delta) < 1 && Time::Real() - lifted->onStartTime < LONGEST_TAP) {
        OnTouchTap(data);
    }
    std::erase_if(_pointers, isLifted);
}

}  // namespace vantrel
