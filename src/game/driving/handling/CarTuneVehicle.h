#pragma once

#include "game/driving/handling/CarDriftState.h"
#include "game/driving/handling/CarTune.h"

namespace vantrel {

class CarDrafting;
class CarModelBodywork;
class RigidBody;
class Vehicle;

/// Sets a `Vehicle` up from the tune, and then adjusts it every frame: loose while the player drifts, steady otherwise,
/// and steadier still for a computer driver.
class CarTuneVehicle : public CarTune {
public:
    using DriftState = CarDriftState::State;

    float handlingBiasMult = 1;  ///< On the tune's handling bias, at full steering.
    bool enableStabilityControl = false;
    float stabilityControl = 0;  ///< Its strength, 0 to 1.

    void Describe(Fields& fields) override;

    Ref<CarPhysics> GetCar() const override { return _car; }
    void Setup() override;
    bool IsDrifting() const override { return _driftState.Get() == DriftState::Drifting; }
    float GetDriftAngle() const override { return _driftAngle; }
    bool IsESPActing() const { return _isESPActing; }

    void SetupWheelsDrive(CarConfigTuneWheelDriveEnum wheelDrive);

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetupAerodynamics();
    void SetupBrakesAndAids();
    void SetupAxle(const CarModelBodywork& bodywork, bool isFront, float stiffness, float distance);

    void UpdateTires(float speedKMH);
    void UpdateDrag();
    void AssistComputer();
    void AssistDrift(float speedKMH);
    void AssistGrip(float speedKMH, float stability);

    Ref<CarPhysics> _car;
    Ref<RigidBody> _rb;
    Ref<Vehicle> _vehicleController;
    Ref<CarDrafting> _drafting;

    bool _initialized = false;
    float _driftAngle = 0;
    float _maxAeroDrag = 0;
    CarDriftState _driftState;
    float _steerAndBrakeInputInertia = 0;
    float _steeringInertia = 0;
    bool _isESPActing = false;
};

}  // namespace vantrel
