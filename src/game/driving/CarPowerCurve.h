#pragma once

#include "engine/math/Curve.h"
#include "game/common/Units.h"

namespace vantrel {

/// An engine's torque and power over its rpm.
class CarPowerCurve {
public:
    CarPowerCurve() = default;
    /// `torqueCurve` gives newton-metres for rpm. The peaks are looked for at its keys only.
    CarPowerCurve(float maxRPM, Curve torqueCurve);

    float maxRPM() const { return _maxRPM; }

    UnitsTorque GetTorque(float rpm) const { return UnitsTorque(_torqueCurve.Evaluate(rpm)); }
    UnitsPower GetPower(float rpm, float additionalTorque = 0) const;

    UnitsTorque GetMaxTorque() const { return UnitsTorque(_maxTorqueNM); }
    float GetRPMAtMaxTorque() const { return _rpmAtMaxTorque; }
    UnitsPower GetMaxPower() const { return UnitsPower(_maxPowerHP); }
    float GetRPMAtMaxPower() const { return _rpmAtMaxPower; }

private:
    float _maxRPM = 0;
    Curve _torqueCurve;
    float _maxTorqueNM = 0;
    float _rpmAtMaxTorque = 0;
    float _maxPowerHP = 0;
    float _rpmAtMaxPower = 0;
};

}  // namespace vantrel
