/*
 * Keeps an on/off state that shows one of two nodes; taps and code both go through SetOn, which
 * notifies listeners of a change, while enabling merely shows the state again.
 */
#include "engine/ui/controls/Toggle.h"

namespace vantrel {

REGISTER_TYPE(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("onChange", onChange);
    fields.Method("SetOn", this, &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn) {
    // The new state is stored before listeners run, so one that sets the same value again ends
    // here.
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    onChanged(isOn);
    onChange(isOn);
}

void Toggle::OnTap(const PointerState&) {
    if (IsUsable()) SetOn(!_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(_isOn);
    if (whenOff) whenOff->SetActive(!_isOn);
}

}  // namespace vantrel
