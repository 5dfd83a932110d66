/*
 * Counts the fingers on a control and derives from that count a press depth that fades after the
 * last one lifts. Disabling drops both the count and the fade, so nothing stays pressed.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/Interface.h"

namespace vantrel {
namespace {

constexpr double RELEASE_SECONDS = 0.12;

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("feedback", feedback);
    fields.Method("SetInteractable", this, &Control::SetInteractable);
}

bool Control::IsUsable() const {
    const auto allows = [](const Ref<FadeGroup>& group) { return !group->IsEnabled() || group->interactable; };
    return IsRunning() && interactable && std::ranges::all_of(GetNode().AllInParents<FadeGroup>(), allows);
}

// With the last finger lifted 0.03 s ago this gives 1 - 0.03 / 0.12 = 0.75.
float Control::PressDepth() const {
    if (IsPressed()) return 1;
    if (!_releaseTime) return 0;
    return Saturate(static_cast<float>(1 - (Time::PreciseUnscaled() - *_releaseTime) / RELEASE_SECONDS));
}

void Control::OnPointerDown(const PointerState&) {
    if (IsUsable()) ++_fingerCount;
}

void Control::OnPointerUp(const PointerState&) {
    // The first test skips a lift whose press was not counted, or was forgotten in OnDisable.
    if (_fingerCount > 0 && --_fingerCount == 0) _releaseTime = Time::PreciseUnscaled();
}

void Control::OnEnable() {
    GetWidget();
    Interface::Current().NoteStructureChanged();
}

void Control::OnDisable() {
    _fingerCount = 0;
    _releaseTime.reset();
    Interface::Current().NoteStructureChanged();
}

}  // namespace vantrel
