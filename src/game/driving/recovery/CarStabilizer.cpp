/*
 * Acts on the car's spin and rotation in physics steps with no wheel on the ground: first damping,
 * then self-righting, then the driver's control if it is switched on. `_elapsedAir` times the
 * flight for the first two, and any wheel contact sets it back to zero.
 */
#include "game/driving/recovery/CarStabilizer.h"

#include "engine/physics/RigidBody.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

REGISTER_TYPE(CarStabilizer);

void CarStabilizer::Describe(Fields& fields) {
    fields("airControl", _airControl);
    fields("airControlTorque", _airControlTorque);
}

bool CarStabilizer::IsGasAnyInput() const {
    return _car->GetGasInput() != 0;
}

bool CarStabilizer::IsBrakeAnyInput() const {
    return _car->GetBrakeInput() != 0;
}

void CarStabilizer::OnStart() {
    _car = Get<CarPhysics>();
    _rb = _car->GetRigidbody();
}

void CarStabilizer::OnPhysicsStep() {
    if (_rb->IsKinematic()) return;
    if (_car->IsAnyWheelGrounded()) {
        _elapsedAir = 0;
        _isAirControlGasLocked = IsGasAnyInput();
        _isAirControlBrakeLocked = IsBrakeAnyInput();
        return;
    }

    if (_elapsedAir > 0) _rb->SetAngularVelocity(_rb->AngularVelocity() * 0.98f);
    SelfRight();
    if (_airControl) ControlInTheAir();
    _elapsedAir += Time::PHYSICS_STEP;
}

void CarStabilizer::SelfRight() {
    const Quat rotation = _rb->Rotation();
    const Vec3 up = rotation * UP;
    // Rights only a car that turns slowly, has flown for over half a second and leans by less than
    // about 45 degrees.
    if (LengthSquared(_rb->AngularVelocity()) >= 1 || _elapsedAir <= 0.5f || up.y <= 0.7f) return;
    _rb->SetRotation(Slerp(rotation, RotationBetween(up, UP) * rotation, 0.25f * Time::PHYSICS_STEP));
}

void CarStabilizer::ControlInTheAir() {
    // A lock can only open here; OnPhysicsStep() sets it anew while a wheel is on the ground.
    _isAirControlGasLocked = _isAirControlGasLocked && IsGasAnyInput();
    _isAirControlBrakeLocked = _isAirControlBrakeLocked && IsBrakeAnyInput();
    const float gas = _isAirControlGasLocked ? 0 : _car->GetGasInput();
    const float brake = _isAirControlBrakeLocked ? 0 : _car->GetBrakeInput();

    const Vec3 turn = _rb->Rotation() * (FORWARD * -_car->GetSteerInput() + RIGHT * (brake - gas));
    _rb->SetAngularVelocity(_rb->AngularVelocity() + turn * (_airControlTorque * Time::PHYSICS_STEP));
}

}  // namespace vantrel
