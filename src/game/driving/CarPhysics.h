#pragma once

#include "engine/audio/MixSnapshot.h"
#include "engine/scene/Component.h"
#include "game/driving/stats/CarStats.h"

namespace vantrel {

class CarCameraSetup;
class CarDecalLoader;
class CarMaterialLoader;
class CarModel;
class CarModelLoader;
class CarNitro;
class CarResetChecker;
class CarTune;
class CarTuneLoader;
class RigidBody;

/// The one component through which the rest of the game drives, moves and asks about a car. To make a car, instantiate
/// templates/Car.yaml and give its loaders their configurations before it starts.
class CarPhysics : public Component {
public:
    /// Metres above the point that a reset asks for.
    static constexpr float ResetHeight = 1.6f;

    static inline Ref<CarPhysics> player;

    static inline Event<CarPhysics&> onInitialized;
    /// The car has been moved and is about to be let go.
    static inline Event<CarPhysics&> onResetPosition;
    static inline Event<CarPhysics&> onInputResetPositionRequest;

    MixGroup audioMixer = MixGroup::Effects;
    /// A car that starts while there is no `player` becomes it, unless its maker has set this.
    bool isComputerCar = false;

    static Ref<CarPhysics> GetPlayer() { return player; }
    static void SetPlayer(const Ref<CarPhysics>& car) { player = car; }
    bool IsPlayer() const { return player == this; }

    void Describe(Fields& fields) override;

    void SetKinematic(bool kinematic);
    void ClearVelocity();
    void SetPosition(Vec3 position, bool clearVelocity);
    void SetRotation(Quat rotation, bool clearVelocity);
    /// Level, whatever the slope of `forward`.
    void SetForward(Vec3 forward, bool clearVelocity);

    /// Drops the car, at rest, from above `position`.
    virtual void Reset(Vec3 position, Vec3 forward) = 0;
    /// Somewhere within `amount` metres.
    void ResetRandom(Vec3 position, Vec3 forward, float amount);
    /// The car's `CarResetChecker` decides.
    void ResetCarFromInputRequested() { onInputResetPositionRequest(*this); }
    /// For a car whose look will not change again.
    void CleanLoaders();

    virtual bool IsInitialized() const = 0;
    /// Empty until the loader has begun to build it.
    virtual Ref<CarModel> GetModel() const = 0;
    virtual Ref<CarModelLoader> GetModelLoader() const = 0;
    virtual Ref<CarDecalLoader> GetDecalLoader() const = 0;
    virtual Ref<CarMaterialLoader> GetMaterialLoader() const = 0;
    virtual Ref<CarTuneLoader> GetTuneLoader() const = 0;
    virtual Ref<CarTune> GetTune() const = 0;
    virtual Ref<CarResetChecker> GetChecker() const = 0;
    virtual CarStats& GetStats() = 0;
    virtual Ref<CarNitro> GetNitro() const = 0;
    virtual Ref<CarCameraSetup> GetCameraSetup() const = 0;
    virtual Ref<RigidBody> GetRigidbody() const = 0;

    /// What a computer driver plans with, in m/s².
    virtual float GetMaxLateralAcceleration() const = 0;
    virtual float GetMaxBrakeAcceleration() const = 0;
    /// Newtons for each (m/s)².
    virtual float GetAeroDrag() const = 0;
    /// M/s, summed over the tyres that are not on soft ground.
    virtual float GetTireSlip() const = 0;

    virtual void EnablePhysics(bool enable) = 0;
    /// Switching it off lets go of the wheel and the pedals.
    virtual void EnableUserInput(bool enable) = 0;
    virtual void EnableAudio(bool enable) = 0;

    virtual bool AreLeftWheelsGrounded() const = 0;
    virtual bool AreRightWheelsGrounded() const = 0;
    virtual bool IsAnyWheelGrounded() const = 0;
    virtual int GetNumWheelsGrounded() const = 0;

    virtual bool IsNeutralGearEnabled() const = 0;
    virtual void EnableNeutralGear(bool enable) = 0;

    /// Degrees.
    virtual float GetMaxSteerAngle() const = 0;
    /// -1 (left) to 1.
    virtual float GetSteerInput() const = 0;
    virtual void SetSteerInput(float input) = 0;
    /// -1 (reverse) to 1.
    virtual float GetGasInput() const = 0;
    virtual void SetGasInput(float input) = 0;
    virtual float GetBrakeInput() const = 0;
    virtual void SetBrakeInput(float input) = 0;
    virtual float GetHandbrakeInput() const = 0;
    virtual void SetHandrakeInput(float input) = 0;

    virtual float GetFrontLeftWheelRPM() const = 0;
    virtual float GetFrontRightWheelRPM() const = 0;
    virtual float GetRearLeftWheelRPM() const = 0;
    virtual float GetRearRightWheelRPM() const = 0;

    virtual bool IsEstabilityControlEnabled() const = 0;
    virtual void EnableEstabilityControl(bool enable) = 0;
    virtual bool IsEstabilityControlInActiveOperation() const = 0;
    virtual bool IsTractionControlEnabled() const = 0;
    virtual void EnableTractionControl(bool enable) = 0;
    virtual bool IsTractionControlInActiveOperation() const = 0;
    virtual bool IsABSEnabled() const = 0;
    virtual void EnableABS(bool enable) = 0;
    virtual bool IsABSInActiveOperation() const = 0;
};

}  // namespace vantrel
