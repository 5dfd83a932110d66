#pragma once

#include "engine/ui/controls/Control.h"

namespace vantrel {

/// A value between two limits. It works the anchors of `fill` and `handle`, and is as long as their parent.
class Slider : public Control, public DragHandler {
public:
    Event<float> onChanged;
    /// A finger takes hold of it, and lets go.
    Event<> onPressed, onReleased;
    Calls onChange;

    Ref<Widget> fill, handle;
    float minValue = 0, maxValue = 1;
    float step = 0;  ///< When set, the value is a whole number of these above `minValue`.
    bool vertical = false;

    void Describe(Fields& fields) override;

    Widget& Track() const;
    float GetValue() const { return _value; }
    /// Limits the value, and notifies when it changes, also while the slider is hidden.
    void SetValue(float value);
    void SetValueSilently(float value);

    float PressDepth() const override { return 0; }
    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override;
    bool DragsAtOnce() const override { return true; }
    bool WantsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const PointerState& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Dimension Direction() const { return vertical ? Dimension::Height : Dimension::Width; }
    void ShowValue();
    void ShowPress();

    float _value = 0;
};

}  // namespace vantrel
