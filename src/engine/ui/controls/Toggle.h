#pragma once

#include "engine/ui/controls/Control.h"

namespace vantrel {

class Toggle : public Control, public TapHandler {
public:
    Event<bool> onChanged;
    Calls onChange;

    Ref<Node> whenOn, whenOff;  ///< Each is shown in that state only.

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Notifies when the state changes, also while the toggle is hidden.
    void SetOn(bool isOn);

    void OnTap(const PointerState& pointer) override;

private:
    void OnEnable() override;
    void ShowState();

    bool _isOn = false;
};

}  // namespace vantrel
