/*
 * Times the player's runs from a standstill and raises an event when a run first reaches 100, 200
 * and 300 km/h. Outside a run, each physics step clears the flags and moves the start time
 * forward. A run can begin only after such a step has seen the car standing, and it lasts until
 * the gas is released or too much speed is lost.
 */
#include "game/driving/stats/CarPerformance.h"

#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {
namespace {

constexpr float TOLERATED_LOSS_KMH = 5;

}  // namespace

REGISTER_TYPE(CarPerformance);

void CarPerformance::OnCreate() {
    _car = Get<CarPhysics>();
}

void CarPerformance::OnEnable() {
    Listen(MissionManager::onMissionStarted, &CarPerformance::OnMissionStarted);
}

void CarPerformance::OnMissionStarted() {
    _initialized = _car->IsPlayer();
    SetEnabled(_initialized);
}

void CarPerformance::OnPhysicsStep() {
    if (!_initialized) return;
    const float speed = _car->GetStats().speedometer.speedKMH();
    // A peak of 0 lets the car slow down in neutral without failing the loss test below.
    if (_car->IsNeutralGearEnabled()) _maxSpeedKMH = 0;

    // With a peak of 80 km/h, the run ends once speed drops below 75.
    if (!_accelIsValid || speed < _maxSpeedKMH - TOLERATED_LOSS_KMH || _car->GetGasInput() <= 0) {
        _maxSpeedKMH = 0;
        _accel100reported = _accel200reported = _accel300reported = false;
        // A standing car's speed is zero only to within rounding, on either side.
        _accelIsValid = speed > -0.01f && speed < 1;
        _accelStartTime = Time::Now();
        return;
    }

    _maxSpeedKMH = std::max(_maxSpeedKMH, speed);
    const float elapsed = Time::Now() - _accelStartTime;
    // The speed test comes first, so the flag is set only when the mark is reached and later steps
    // of the run find it set.
    if (speed >= 100 && !std::exchange(_accel100reported, true)) on0To100KMHTime(*_car, elapsed);
    if (speed >= 200 && !std::exchange(_accel200reported, true)) on0To200KMHTime(*_car, elapsed);
    if (speed >= 300 && !std::exchange(_accel300reported, true)) on0To300KMHTime(*_car, elapsed);
}

}  // namespace vantrel
