#include "kit/vehicle/DriverInput.h"

#include "kit/touch_controls/VirtualInput.h"
#include "kit/vehicle/Vehicle.h"

namespace vantrel {
namespace {

/// Slower than this, in m/s, counts as standing.
constexpr float STANDING_SPEED = 0.7f;

}  // namespace

REGISTER_TYPE(DriverInput);

void DriverInput::OnEnable() {
    _vehicle = Get<Vehicle>();
    _vehicle->isSteeringSpread = true;
}

void DriverInput::OnDisable() {
    if (!_vehicle) return;
    _vehicle->isSteeringSpread = false;
    _vehicle->inputs = {};
}

void DriverInput::OnFrame() {
    const float forwards = VirtualInput::Axis(DriveAxis::Throttle), backwards = VirtualInput::Axis(DriveAxis::Brake);
    VehicleInputs inputs{VirtualInput::Axis(DriveAxis::Steering), forwards, backwards,
                         VirtualInput::Axis(DriveAxis::Handbrake)};

    // In the air the pedals keep their own meanings, whichever way the car falls.
    const bool isGrounded = _vehicle->GroundedWheelCount() > 0;
    const float speed = _vehicle->Speed();
    if (isGrounded && speed < -STANDING_SPEED && forwards > 0) {
        inputs.throttle = 0;
        inputs.brake = forwards;
    } else if (isGrounded && speed < STANDING_SPEED && forwards == 0) {
        inputs.throttle = -backwards;
        inputs.brake = 0;
    }
    _vehicle->inputs = inputs;
}

}  // namespace vantrel
