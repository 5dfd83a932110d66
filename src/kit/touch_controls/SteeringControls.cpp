/*
 * Turns one finger's position into a steering value from -1 to 1. A press stores the finger; each
 * feed then measures it from the widget's centre, asks the subclass for the new steering, passes
 * that to the demands and moves the handle. Without a finger the value runs back to 0.
 */
#include "kit/touch_controls/SteeringControls.h"

#include "engine/ui/Widget.h"

namespace vantrel {

REGISTER_TYPE(AnalogPad);
REGISTER_TYPE(SteeringWheel);

void SteeringControl::Describe(Fields& fields) {
    fields("handle", handle, Required);
    fields("returnRate", returnRate);
}

void SteeringControl::OnPointerDown(const PointerState& pointer) {
    // The first finger keeps the control, and others are ignored until it lifts.
    if (_pointer) return;
    _pointer = pointer.shared_from_this();
    _lastPoint = FromCenter(pointer.position);
}

void SteeringControl::OnPointerUp(const PointerState& pointer) {
    if (_pointer.get() == &pointer) _pointer.reset();
}

void SteeringControl::OnDisable() {
    VirtualControl::OnDisable();
    _pointer.reset();
    _steering = 0;
}

void SteeringControl::Feed(ControlDemands& demands) {
    if (_pointer) {
        const Vec2 point = FromCenter(_pointer->position);
        _steering = Clamp(Follow(_steering, std::exchange(_lastPoint, point), point), -1, 1);
    } else {
        // At a rate of 6, full lock takes a sixth of a second to centre, whatever the time scale.
        _steering = MoveTowards(_steering, 0, returnRate * Time::UnscaledDelta());
    }
    demands.Position(DriveAxis::Steering, _steering);
    Show(_steering);
}

Vec2 SteeringControl::FromCenter(Vec2 screenPoint) const {
    auto& widget = GetNode().GetOrAdd<Widget>();
    return widget.ToLocal(screenPoint) - widget.LocalRect().Center();
}

void AnalogPad::Describe(Fields& fields) {
    SteeringControl::Describe(fields);
    fields("travel", travel);
    fields("deadZone", deadZone);
}

float AnalogPad::Follow(float, Vec2, Vec2 to) const {
    // With a travel of 160 and a dead zone of 0.06, steering starts 9.6 from the centre, and 84.8
    // gives 0.5. The earlier steering plays no part.
    return Sign(to.x) * InverseLerp(deadZone * travel, travel, std::abs(to.x));
}

void AnalogPad::Show(float steering) const {
    auto& knob = handle->GetOrAdd<Widget>();
    const Vec2 offset(steering * travel, 0);
    if (knob.Offset() != offset) knob.SetOffset(offset);
}

void SteeringWheel::Describe(Fields& fields) {
    SteeringControl::Describe(fields);
    fields("fullLock", fullLock);
    fields("hubRadius", hubRadius);
}

float SteeringWheel::Follow(float steering, Vec2 from, Vec2 to) const {
    if (Length(from) < hubRadius || Length(to) < hubRadius) return steering;
    // Bearings run from +y towards +x, so a move from (0, 100) to (100, 0) is 90 degrees and adds
    // 0.9 at a full lock of 100.
    const auto bearing = [](Vec2 point) { return std::atan2(point.x, point.y) * RAD_TO_DEG; };
    return steering + AngleDifference(bearing(from), bearing(to)) / fullLock;
}

void SteeringWheel::Show(float steering) const {
    const Quat rotation = FromEuler(0, 0, -steering * fullLock);
    if (handle->LocalRotation() != rotation) handle->SetLocalRotation(rotation);
}

}  // namespace vantrel
