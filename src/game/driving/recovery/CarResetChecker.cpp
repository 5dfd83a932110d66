/*
 * Checks in late frames whether the car is overturned, stuck or below the world, and moves it if
 * `autoReset` is on. Watch() turns two timers and the height into three flags, from which
 * ResetAutomatically() picks a destination. A driver's request takes its own path, which tries
 * more places when requests follow one another closely. Both paths stamp `_lastResetTime`, so an
 * automatic reset also holds off the next request. The car's reset event clears the flags and
 * timers.
 */
#include "game/driving/recovery/CarResetChecker.h"

#include "engine/physics/RigidBody.h"
#include "game/ai/CarAIController.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/recovery/CarScapePoint.h"
#include "game/road/Waypoint.h"
#include "game/road/WaypointContainer.h"
#include "game/road/WaypointSystem.h"

namespace vantrel {
namespace {

constexpr float WORLD_BOTTOM = -20;
constexpr float STILL_SPEED_SQUARED = 0.1f, STILL_MOVEMENT_SQUARED = 0.01f;
/// Seconds.
constexpr float OVERTURNED_DELAY = 1, STUCK_DELAY = 2, REQUEST_INTERVAL = 1.5f, IN_A_ROW_INTERVAL = 5;

}  // namespace

REGISTER_TYPE(CarResetChecker);

void CarResetChecker::Describe(Fields& fields) {
    fields("autoReset", autoReset);
}

void CarResetChecker::OnCreate() {
    _car = Get<CarPhysics>();
    _rb = Get<RigidBody>();
}

void CarResetChecker::OnEnable() {
    Listen(CarPhysics::onInputResetPositionRequest, &CarResetChecker::OnInputResetPositionRequest);
    Listen(CarPhysics::onResetPosition, &CarResetChecker::OnResetPosition);
}

void CarResetChecker::OnLateFrame() {
    // While the car is kinematic the timers stand still and the flags keep their last values.
    if (!_car->IsInitialized() || _rb->IsKinematic()) return;
    Watch();
    if (autoReset && (_overturned || _stuck || _outOfBounds)) ResetAutomatically();
}

void CarResetChecker::Watch() {
    const Vec3 position = GetNode().Position();
    const Vec3 movement = position - std::exchange(_lastPosition, position);
    const bool isStill = LengthSquared(_rb->Velocity()) < STILL_SPEED_SQUARED;

    // An up.y of 0.5 is a tilt of 60 degrees. A car that lies further over and is slow, yet shifts
    // by 0.1 units or more in a frame, neither gains nor loses time.
    if (GetNode().Up().y >= 0.5f || !isStill || LengthSquared(_rb->AngularVelocity()) >= STILL_SPEED_SQUARED) {
        _overturnedElapsed = 0;
    } else if (LengthSquared(movement) < STILL_MOVEMENT_SQUARED) {
        _overturnedElapsed += Time::Delta();
    }

    // Speed does not clear this timer: a car that moves with no wheel down keeps the time it has
    // gathered.
    if (_car->IsAnyWheelGrounded()) {
        _stuckElapsed = 0;
    } else if (isStill) {
        _stuckElapsed += Time::Delta();
    }

    _overturned = _overturnedElapsed > OVERTURNED_DELAY;
    _stuck = _stuckElapsed > STUCK_DELAY;
    _outOfBounds = position.y < WORLD_BOTTOM;
}

void CarResetChecker::OnResetPosition(CarPhysics& car) {
    if (_car != &car) return;
    // Nothing is watched until the car is let go, and the flags would ask for one reset after another meanwhile.
    _overturned = _stuck = _outOfBounds = false;
    _overturnedElapsed = _stuckElapsed = 0;
}

void CarResetChecker::ResetAutomatically() {
    const Ref<CarAIController> driver = GetNode().InChildren<CarAIController>();
    // Leaves before `_lastResetTime` is stamped, so the question comes up again in the next frame.
    if (_overturned && driver && driver->IsRunning() && driver->RightsOverturnedCar()) return;

    // The player's car goes to a waypoint only when it is out of bounds, and is otherwise reset
    // where it is. Other cars try their AI driver's waypoints first.
    const bool isOnRoad = _car->IsPlayer() ? _outOfBounds && TryResetWithWaypoints()
                                           : TryResetWithCarAIController() || TryResetWithWaypoints();
    // Resetting in place would drop a car that has left the world for ever.
    if (!isOnRoad && !(_outOfBounds && TryResetWithScapePoints())) ResetInPlace();
    _lastResetTime = Time::Now();
}

void CarResetChecker::OnInputResetPositionRequest(CarPhysics& car) {
    const float sinceLastReset = Time::Now() - _lastResetTime;
    // An ignored request does not touch `_lastResetTime`, so repeated presses cannot put off the
    // next reset.
    if (_car != &car || sinceLastReset <= REQUEST_INTERVAL) return;
    _lastResetTime = Time::Now();
    // After a first request at 10 s, one at 11 s is ignored and one at 12 s makes two in a row.
    // The next at 17 s or later would count as 1 again.
    _inputResetRequestInARow = sinceLastReset < IN_A_ROW_INTERVAL ? _inputResetRequestInARow + 1 : 1;

    if (TryResetWithCarAIController()) return;
    if (_inputResetRequestInARow >= 2 && (TryResetWithWaypoints() || TryResetWithScapePoints())) return;
    ResetInPlace();
}

void CarResetChecker::ResetInPlace() {
    _car->ResetRandom(GetNode().Position(), GetNode().Forward(), 0.5f);
}

bool CarResetChecker::TryResetWithCarAIController() {
    const Ref<CarAIController> driver = GetNode().InChildren<CarAIController>();
    if (!driver || !driver->waypointSystem()) return false;
    const CarAIWaypoint* nearest = driver->waypointSystem()->GetNearestWaypointFromCenter(GetNode().Position());
    if (nearest) driver->SafeResetToWaypoint(*nearest);
    return nearest != nullptr;
}

bool CarResetChecker::TryResetWithWaypoints() {
    if (!WaypointSystem::instance) return false;
    const Ref<Waypoint> nearest = WaypointSystem::instance->GetNearestWaypoint(GetNode().Position());
    if (!nearest) return false;

    const Vec3 forward = nearest->GetNode().Forward();
    // Only the first container is asked. A one-way road, or a waypoint without containers, keeps
    // the waypoint's own heading whichever way the car faces.
    const bool isTwoWay = !nearest->containers.empty() && !nearest->containers[0]->isOneWay;
    const bool turnsRound = isTwoWay && Dot(forward, GetNode().Forward()) <= 0.5f;
    _car->Reset(nearest->GetNode().Position(), turnsRound ? -forward : forward);
    return true;
}

bool CarResetChecker::TryResetWithScapePoints() {
    const Ref<CarScapePoint> nearest = CarScapePoint::GetClosestPoint(GetNode().Position());
    if (nearest) _car->Reset(nearest->GetNode().Position(), nearest->GetNode().Forward());
    return static_cast<bool>(nearest);
}

}  // namespace vantrel
