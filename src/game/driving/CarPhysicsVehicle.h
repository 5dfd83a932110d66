/*
 * Declares the car that answers the `CarPhysics` interface with the components of its own node.
 * Those are fetched once in `OnCreate`, and the getters hand them out unchanged, so they are empty
 * before that. The model is the exception, as it is asked from its loader each time. The start
 * runs as a routine over several frames, so callers that need a complete car check `IsInitialized`
 * or wait for `onInitialized`.
 */
#pragma once

#include "game/driving/CarPhysics.h"

namespace vantrel {

class CarAudioLoader;
class CarModelWheel;
class CarTransmissionControllerVehicle;
class CarTuneVehicle;
class DriverInput;
class ScrapeSparks;
class SprungWheel;
class TireTraces;
class Vehicle;
class VehicleSounds;

/// The hub of a car that a `Vehicle` drives. It also starts the car up: it waits for the loaders, fits the vehicle's
/// wheels to the model and lets go of the body.
class CarPhysicsVehicle : public CarPhysics {
public:
    void Reset(Vec3 position, Vec3 forward) override;

    bool IsInitialized() const override { return _isInitialized; }
    Ref<CarModel> GetModel() const override;
    Ref<CarModelLoader> GetModelLoader() const override { return _modelLoader; }
    Ref<CarDecalLoader> GetDecalLoader() const override { return _decalLoader; }
    Ref<CarMaterialLoader> GetMaterialLoader() const override { return _materialLoader; }
    Ref<CarTuneLoader> GetTuneLoader() const override { return _tuneLoader; }
    Ref<CarTune> GetTune() const override { return _tune; }
    Ref<CarResetChecker> GetChecker() const override { return _checker; }
    // The reference stays good as long as the car does, and its contents are refreshed every
    // frame.
    CarStats& GetStats() override { return _stats; }
    Ref<CarNitro> GetNitro() const override { return _nitro; }
    Ref<CarCameraSetup> GetCameraSetup() const override { return _cameraSetup; }
    Ref<RigidBody> GetRigidbody() const override { return _rb; }

    float GetMaxLateralAcceleration() const override;
    float GetMaxBrakeAcceleration() const override;
    float GetAeroDrag() const override;
    float GetTireSlip() const override;

    void EnablePhysics(bool enable) override;
    void EnableUserInput(bool enable) override;
    void EnableAudio(bool enable) override;

    bool AreLeftWheelsGrounded() const override;
    bool AreRightWheelsGrounded() const override;
    bool IsAnyWheelGrounded() const override { return GetNumWheelsGrounded() > 0; }
    int GetNumWheelsGrounded() const override;

    bool IsNeutralGearEnabled() const override;
    void EnableNeutralGear(bool enable) override;

    float GetMaxSteerAngle() const override;
    float GetSteerInput() const override;
    void SetSteerInput(float input) override;
    float GetGasInput() const override;
    void SetGasInput(float input) override;
    float GetBrakeInput() const override;
    void SetBrakeInput(float input) override;
    float GetHandbrakeInput() const override;
    void SetHandrakeInput(float input) override;

    float GetFrontLeftWheelRPM() const override;
    float GetFrontRightWheelRPM() const override;
    float GetRearLeftWheelRPM() const override;
    float GetRearRightWheelRPM() const override;

    bool IsEstabilityControlEnabled() const override;
    void EnableEstabilityControl(bool enable) override;
    bool IsEstabilityControlInActiveOperation() const override;
    bool IsTractionControlEnabled() const override;
    void EnableTractionControl(bool enable) override;
    bool IsTractionControlInActiveOperation() const override;
    bool IsABSEnabled() const override;
    void EnableABS(bool enable) override;
    bool IsABSInActiveOperation() const override;

    // These four are empty until `OnCreate` has run.
    Ref<SprungWheel> GetFrontLeftWheel() const;
    Ref<SprungWheel> GetFrontRightWheel() const;
    Ref<SprungWheel> GetRearLeftWheel() const;
    Ref<SprungWheel> GetRearRightWheel() const;

    /// Binds the wheels of the model that are new, and follows those that have moved.
    void SetupWheels();

private:
    /// After the driver's input and before whatever reads the statistics.
    int Order() const override { return -5; }
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // Other methods can run between its steps, while the model or the wheels are not there yet.
    Routine StartUp();
    void BecomePlayerIfThereIsNone();
    // Binds one axle: both wheels get the radius of the left tyre, and the left model wheel is
    // straightened.
    void SetupWheels(CarModelWheel& leftModelWheel, CarModelWheel& rightModelWheel, SprungWheel& leftWheel,
                     SprungWheel& rightWheel);
    // Switches vehicle, driver's input and visual effects together. The sounds are not included.
    void EnableVehicle(bool enable);
    // Lets go of the body two physics steps after a reset.
    Routine ReleaseAfterReset();

    // These three do nothing until the car is initialized, as `StartUp` handles the first model on
    // its own.
    void OnModelChangeStarted();
    void OnModelLoadFinished();
    void OnSpacersEditFinished();

    // Holds the inputs and settings that the accessors read and write, with no copy kept here.
    Ref<Vehicle> _vehicleController;
    Ref<VehicleSounds> _vehicleAudio;
    // Empty if the node has none.
    Ref<DriverInput> _vehicleInput;
    Ref<TireTraces> _vehicleTireEffects;
    Ref<ScrapeSparks> _vehicleVisualEffects;
    Ref<CarTransmissionControllerVehicle> _vehicleTransmission;
    Ref<CarTuneVehicle> _vehicleTune;

    Ref<CarModelLoader> _modelLoader;
    Ref<CarDecalLoader> _decalLoader;
    Ref<CarMaterialLoader> _materialLoader;
    Ref<CarTuneLoader> _tuneLoader;
    // Its enabled state also records whether the car is to have sound, which `StartUp` reads.
    Ref<CarAudioLoader> _audioLoader;

    Ref<CarTune> _tune;
    Ref<CarResetChecker> _checker;
    // Written by `OnFrame`, and belongs to the car itself.
    CarStats _stats;
    Ref<CarNitro> _nitro;
    Ref<CarCameraSetup> _cameraSetup;
    Ref<RigidBody> _rb;

    // Set once at the end of `StartUp` and never cleared, so it stays true while a later model
    // change has the vehicle switched off.
    bool _isInitialized = false;
    bool _isUserInputWanted = true;  ///< Outlasts a rebuilding of the model.
    // The wait of the latest reset, kept so that the next one can stop it and an old wait cannot
    // free the car too early.
    RoutineHandle _releasing;
};

}  // namespace vantrel
