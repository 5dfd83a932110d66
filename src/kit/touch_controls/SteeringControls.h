#pragma once

#include <memory>

#include "engine/ui/pointer/PointerHandlers.h"
#include "kit/touch_controls/VirtualInput.h"

namespace vantrel {

/// Steers by where one finger is on its widget, and centres itself when let go.
class SteeringControl : public VirtualControl, public PressHandler {
public:
    Ref<Node> handle;      ///< The part that moves.
    float returnRate = 6;  ///< Full lock a second.

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override;

private:
    void OnDisable() override;
    void Feed(ControlDemands& demands) override;
    Vec2 FromCenter(Vec2 screenPoint) const;

    /// The new steering, for a finger that has moved between two points, given from the widget's centre.
    virtual float Follow(float steering, Vec2 from, Vec2 to) const = 0;
    virtual void Show(float steering) const = 0;

    std::shared_ptr<const PointerState> _pointer;
    Vec2 _lastPoint;
    float _steering = 0;
};

/// A knob that slides from side to side.
class AnalogPad : public SteeringControl {
public:
    float travel = 160;      ///< From the centre to full lock.
    float deadZone = 0.06f;  ///< A share of the travel.

    void Describe(Fields& fields) override;

private:
    float Follow(float steering, Vec2 from, Vec2 to) const override;
    void Show(float steering) const override;
};

/// A wheel that turns as far as the finger goes round it, wherever it was taken hold of.
class SteeringWheel : public SteeringControl {
public:
    float fullLock = 100;  ///< Degrees.
    float hubRadius = 40;  ///< Within it a finger has no leverage.

    void Describe(Fields& fields) override;

private:
    float Follow(float steering, Vec2 from, Vec2 to) const override;
    void Show(float steering) const override;
};

}  // namespace vantrel
