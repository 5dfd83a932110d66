/*
 * Turns a finger's place along the track into a value, and the value into anchors for the fill and
 * the handle. Presses and drags both go through SetValue, which rounds, limits and shows the value
 * before it notifies. The track is found from the parent of the handle, or of the fill without
 * one.
 */
#include "engine/ui/controls/Slider.h"

namespace vantrel {

REGISTER_TYPE(Slider);

namespace {

constexpr float HELD_HANDLE_SCALE = 1.2f;

}  // namespace

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", _value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("step", step);
    fields("vertical", vertical);
    fields("fill", fill);
    fields("handle", handle);
    fields("onChange", onChange);
    fields.Method("SetValue", this, &Slider::SetValue);
}

Widget& Slider::Track() const {
    const Ref<Widget> part = handle ? handle : fill;
    return part ? *Widget::Around(*part->GetNode().Parent()) : GetWidget();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after rounding, so a drag that stays within one step does not notify again.
    if (_value == before) return;
    onChanged(_value);
    onChange(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN would pass into the anchors and, being unequal to itself, would count as a change every
    // time.
    if (std::isnan(value)) return;
    // From a minValue of 0 with a step of 2.5, a value of 6 is 2.4 steps, rounded to 2, and
    // becomes 5.
    if (step > 0) value = minValue + std::nearbyint((value - minValue) / step) * step;
    _value = Clamp(value, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDown(const PointerState& pointer) {
    Control::OnPointerDown(pointer);
    ShowPress();
    onPressed();
    // The value jumps to the finger at once, after the listeners of onPressed have run.
    OnDrag(pointer);
}

void Slider::OnPointerUp(const PointerState& pointer) {
    Control::OnPointerUp(pointer);
    ShowPress();
    onReleased();
}

void Slider::OnDrag(const PointerState& pointer) {
    if (!IsUsable()) return;
    Widget& track = Track();
    const Rect rect = track.LocalRect();
    const float place = Along(track.ToLocal(pointer.position), Direction());
    SetValue(Mix(minValue, maxValue, InverseLerp(Along(rect.min, Direction()), Along(rect.max, Direction()), place)));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::OnDisable() {
    Control::OnDisable();
    // The base class has just cleared the finger count, so this returns the handle to its normal
    // scale.
    ShowPress();
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, _value);
    const auto span = [&](const Ref<Widget>& part, float from) {
        if (!part) return;
        Rect anchors = part->Anchors();
        Along(anchors.min, Direction()) = from;
        Along(anchors.max, Direction()) = share;
        part->SetAnchors(anchors);
    };
    span(fill, 0);
    // Both anchors fall on the same point, so the handle moves without stretching.
    span(handle, share);
}

void Slider::ShowPress() {
    if (handle && feedback) handle->GetNode().SetLocalScale(Vec3(IsPressed() ? HELD_HANDLE_SCALE : 1));
}

}  // namespace vantrel
