#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class RigidBody;

/// Calms a car in the air, rights one that is nearly upright, and lets the driver pitch and roll it.
class CarStabilizer : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsGasAnyInput() const;
    bool IsBrakeAnyInput() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void SelfRight();
    void ControlInTheAir();

    bool _airControl = false;
    float _airControlTorque = 5;  ///< Radians a second, each second.
    /// A pedal that is held at take-off counts only once it has been released.
    bool _isAirControlGasLocked = false, _isAirControlBrakeLocked = false;
    Ref<CarPhysics> _car;
    Ref<RigidBody> _rb;
    float _elapsedAir = 0;
};

}  // namespace vantrel
