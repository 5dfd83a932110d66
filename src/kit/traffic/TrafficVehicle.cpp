/*
 * Keeps a physics body on the path of a simulated driver by setting its velocity, not its
 * position, in each physics step. SetOff enters a driver into the flow and places the body on the
 * lane; from then on Follow steers the body towards the driver's point, and lets go through
 * StopDriving once the two are too far apart. The driver is shared with the flow, and a null
 * pointer to it means that the vehicle no longer drives.
 */
#include "kit/traffic/TrafficVehicle.h"

#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "kit/traffic/TrafficFlow.h"
#include "kit/traffic/TrafficVehicleLights.h"

namespace vantrel {
namespace {

/// M/s² and radians/s².
constexpr float GRIP = 12, TURNING_GRIP = 6;
/// The share of an error that is made up in a second.
constexpr float TRACKING_RATE = 3, HEIGHT_RATE = 12, TURNING_RATE = 8;
/// Metres from where it should be.
constexpr float LOST_DISTANCE = 1.6f;
constexpr float HASTE_SPREAD = 0.12f;
/// M/s². The lamps stay on down to half of it, so that they do not flicker.
constexpr float BRAKE_LAMP_DECELERATION = 0.8f;

}  // namespace

REGISTER_TYPE(TrafficVehicle);

void TrafficVehicle::Describe(Fields& fields) {
    fields("undercarriage", undercarriage, Required);
    fields("paint", paint, Required);
    fields("distantPaint", distantPaint);
    fields("colors", colors, Required);
    fields("wheels", wheels);
    fields("wheelRadius", wheelRadius);
    fields("haste", haste);
}

void TrafficVehicle::OnCreate() {
    _body = Get<RigidBody>();
    _lights = Get<TrafficVehicleLights>();
}

Vec2 TrafficVehicle::HalfSize() const {
    return GroundPlane(undercarriage->Size()) / 2.f;
}

void TrafficVehicle::SetOff(TrafficFlow& flow, int lane, float distance) {
    // A vehicle that is still driving gives up its old driver first, or the flow would go on
    // moving that one with no body.
    LeaveFlow();
    Random& random = Random::Shared();
    _driver = flow.Add({.lane = lane,
                        .distance = distance,
                        .halfSize = HalfSize(),
                        .haste = haste * random.Between(1 - HASTE_SPREAD, 1)});
    paint->tint = colors[random.Integer(0, static_cast<int>(colors.size()))];
    if (distantPaint) distantPaint->tint = paint->tint;
    undercarriage->SetEnabled(false);

    const LanePoint point = flow.Ahead(*_driver, 0);
    // While it drives, Follow sets the vertical speed from the height of the lane.
    _body->SetUsesGravity(false);
    _body->SetPosition(point.position);
    _body->SetRotation(LookRotation(point.forward, point.up));
    _body->SetVelocity(point.forward * _driver->speed);
    _body->SetAngularVelocity({});
}

void TrafficVehicle::Follow(const TrafficFlow& flow) {
    if (!_driver) return;
    const LanePoint point = flow.Ahead(*_driver, 0);
    const Vec3 along = point.forward * _driver->speed;
    // The flow has made this step already, and the body has yet to.
    const Vec3 error = point.position - along * Time::PHYSICS_STEP - _body->Position();
    // StopDriving clears the driver, so later calls return at the top and leave these blinkers
    // alone.
    if (Length(error) > LOST_DISTANCE) {
        StopDriving();
        _lights->blinker = Blinker::Both;
        return;
    }

    // Half a metre behind asks for 1.5 m/s more than the driver's speed, but GRIP limits how much
    // of that one step can add.
    Vec3 velocity =
        MoveTowards(Flatten(_body->Velocity()), Flatten(along + error * TRACKING_RATE), GRIP * Time::PHYSICS_STEP);
    velocity.y = along.y + error.y * HEIGHT_RATE;
    _body->SetVelocity(velocity);

    // The turn lags by about 1 / TURNING_RATE seconds, so it aims at where the driver will be by
    // then: 2 m on at 16 m/s.
    const LanePoint soon = flow.Ahead(*_driver, _driver->speed / TURNING_RATE);
    const Quat turn = LookRotation(soon.forward, soon.up) * Inverse(_body->Rotation());
    // For a small turn, twice the vector part is the angle in radians about each axis. The sign of
    // w picks the shorter way round.
    Vec3 spin = Vec3(turn.x, turn.y, turn.z) * (2 * Sign(turn.w) * TURNING_RATE);
    spin.y = MoveTowards(_body->AngularVelocity().y, spin.y, TURNING_GRIP * Time::PHYSICS_STEP);
    _body->SetAngularVelocity(spin);

    const float threshold = _lights->isBraking ? BRAKE_LAMP_DECELERATION / 2 : BRAKE_LAMP_DECELERATION;
    // At 0.5 m/s² of braking, lit lamps stay lit but dark ones stay dark.
    _lights->isBraking = _driver->acceleration < -threshold || _driver->standingDuration > 0;
    _lights->blinker = flow.BlinkerOf(*_driver);
}

void TrafficVehicle::StopDriving() {
    LeaveFlow();
    undercarriage->SetEnabled(true);
    _body->SetUsesGravity(true);
    _lights->isBraking = false;
}

void TrafficVehicle::LeaveFlow() {
    // The flag tells the flow to drop its own share of the driver. With no driver this does
    // nothing, so it can be called repeatedly.
    if (_driver) std::exchange(_driver, nullptr)->hasLeft = true;
}

void TrafficVehicle::OnFrame() {
    // From afar only the coarser body is shown, and the wheels still are.
    const bool isSeen = paint->IsVisible() || (distantPaint && distantPaint->IsVisible());
    if (!_driver || _driver->speed == 0 || !isSeen) return;
    _wheelAngle = Wrap(_wheelAngle + _driver->speed / wheelRadius * RAD_TO_DEG * Time::Delta(), 360);
    const Quat roll = AroundAxis(RIGHT, _wheelAngle);
    for (const Ref<Node>& wheel : wheels) wheel->SetLocalRotation(roll);
}

}  // namespace vantrel
