/*
 * Finds an engine's peaks once at construction, and works out power from torque on demand.
 */
#include "game/driving/CarPowerCurve.h"

namespace vantrel {

namespace {

constexpr float TORQUE_TIMES_RPM_PER_HP = 7127;

}  // namespace

CarPowerCurve::CarPowerCurve(float maxRPM, Curve torqueCurve) : _maxRPM(maxRPM), _torqueCurve(std::move(torqueCurve)) {
    // Reads the member, as the parameter has been moved from. Of equal peaks the first key wins.
    for (const Curve::Key& key : _torqueCurve.Keys()) {
        if (key.value > _maxTorqueNM) {
            _maxTorqueNM = key.value;
            _rpmAtMaxTorque = key.time;
        }
        if (const float power = GetPower(key.time).HP(); power > _maxPowerHP) {
            _maxPowerHP = power;
            _rpmAtMaxPower = key.time;
        }
    }
}

UnitsPower CarPowerCurve::GetPower(float rpm, float additionalTorque) const {
    // 400 Nm at 5000 rpm give about 281 hp.
    return UnitsPower((_torqueCurve.Evaluate(rpm) + additionalTorque) * rpm / TORQUE_TIMES_RPM_PER_HP);
}

}  // namespace vantrel
