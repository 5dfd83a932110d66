#pragma once

#include "game/driving/CarPowerCurve.h"
#include "game/driving/drivetrain/CarGearbox.h"
#include "game/driving/drivetrain/CarTransmissionController.h"

namespace vantrel {

class CarNitro;
class CarTune;
class Vehicle;
class VehicleSounds;

/// An automatic gearbox and the engine speed behind it. It sets the force with which the `Vehicle` may drive.
class CarTransmissionControllerVehicle : public CarTransmissionController {
public:
    CarPowerCurve powerCurve;
    CarGearbox gearbox;

    Ref<CarPhysics> GetCar() const override { return _car; }
    float GetRPM() const override { return _rpm; }
    float GetMaxRPM() const override { return powerCurve.maxRPM(); }
    int GetGear() const override { return _showGear; }

    bool IsNeutralGearEnabled() const { return _neutralGearEnabled; }
    void EnableNeutralGear(bool enable) { _neutralGearEnabled = enable; }

    bool IsShifting() const { return Time::Now() - _lastShiftingTime < _shiftingDuration; }
    void ShiftDrive();
    void ShiftReverse();
    void ShiftDown();
    void ShiftUp();

    /// The mean of the driven wheels; negative when they turn backwards.
    float CalcWheelsRPM() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnCarSetupFinished(CarTune& carTune);
    void Shift(int gear);
    /// `step` is the most that the rpm may change by in this frame.
    void RunAgainstLimiter(float step);
    void RunFree(float step);
    void RunInGear(float step);
    void ChooseGear(float throttle, float wheelsRPM);
    float EngineRPMAt(float wheelsRPM, int gear) const;
    int EngagedGear() const { return _reverse ? -1 : _currentGear; }

    Ref<CarPhysics> _car;
    Ref<CarNitro> _nitro;
    Ref<Vehicle> _controller;
    Ref<VehicleSounds> _audio;

    float _maxDriveForceFactor = 1;
    float _shiftingDuration = 0.2f;  ///< Seconds.
    int _currentGear = 1;
    int _showGear = 0;
    bool _reverse = false;
    bool _neutralGearEnabled = false;
    float _lastShiftingTime = 0;
    float _rpm = 0;
    float _clutch = 0;  ///< How far a launch lets the engine run ahead of the wheels, 0 to 1.
    bool _initialized = false;
    bool _revCutout = false;
    bool _isAllWheelDrive = false;
};

}  // namespace vantrel
