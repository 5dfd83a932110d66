#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace vantrel {

/// Something that a finger works. All that is drawn on and below its node shows when it is pressed or disabled.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    bool feedback = true;  ///< Off for what should look the same either way, such as a screen that is tapped anywhere.

    void Describe(Fields& fields) override;

    Widget& GetWidget() const { return GetNode().GetOrAdd<Widget>(); }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }
    /// Running and interactable, like every `FadeGroup` above it.
    bool IsUsable() const;
    bool IsPressed() const { return _fingerCount > 0 && interactable; }
    /// 1 while it is pressed, then back to 0 over a moment, so that even the quickest tap is seen.
    virtual float PressDepth() const;

    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _fingerCount = 0;
    std::optional<double> _releaseTime;
};

}  // namespace vantrel
