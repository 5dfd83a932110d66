#include "kit/traffic/TrafficLanes.h"

#include "engine/physics/RigidBody.h"
#include "kit/traffic/TrafficVehicle.h"

namespace vantrel {
namespace {

/// For a car with no solid collider to measure.
constexpr Vec2 CAR_HALF_SIZE{1, 2.4f};

TrafficObstacle AsObstacle(RigidBody& body, Vec2 halfSize) {
    return {body.Position(), body.Rotation() * FORWARD, body.Velocity(), halfSize};
}

/// A car that moves is given a wider berth, as its driver may swerve: up to that many metres more across and along, on
/// each side, from that speed in m/s on.
constexpr Vec2 BERTH{0.15f, 0.5f};
constexpr float BERTH_SPEED = 10;

/// As large as its colliders once it stands, so that a car across one lane of a narrow road leaves the other lane free.
TrafficObstacle AsObstacle(RigidBody& car) {
    const Bounds bounds = car.SolidBounds();
    if (bounds.IsEmpty()) return AsObstacle(car, CAR_HALF_SIZE);
    const Vec2 berth = BERTH * Saturate(Length(car.Velocity()) / BERTH_SPEED);
    TrafficObstacle obstacle = AsObstacle(car, GroundPlane(bounds.Size()) / 2.f + berth);
    obstacle.position += car.Rotation() * bounds.Center();
    return obstacle;
}

}  // namespace

TrafficFlow& TrafficLanes::Flow() {
    if (!_flow) _flow.emplace(BuildNetwork(), Random::Shared().Bits());
    return *_flow;
}

void TrafficLanes::WatchOutFor(const Ref<RigidBody>& car) {
    if (car && std::ranges::count(_cars, car) == 0) _cars.push_back(car);
}

void TrafficLanes::Add(TrafficVehicle& vehicle) {
    if (std::count(_vehicles.begin(), _vehicles.end(), &vehicle) == 0) _vehicles.emplace_back(vehicle);
}

bool TrafficLanes::IsClearOfWrecks(Vec3 position, float distance) const {
    return std::ranges::none_of(_vehicles, [&](const Ref<TrafficVehicle>& vehicle) {
        return vehicle && !vehicle->IsDriving() && Distance(vehicle->GetNode().Position(), position) < distance;
    });
}

void TrafficLanes::OnPhysicsStep() {
    if (!_flow) return;
    std::erase_if(_cars, [](const Ref<RigidBody>& car) { return !car; });
    std::erase_if(_vehicles, [](const Ref<TrafficVehicle>& vehicle) { return !vehicle || !vehicle->IsRunning(); });

    _obstacles.clear();
    for (const Ref<RigidBody>& car : _cars) _obstacles.push_back(AsObstacle(*car));
    for (const Ref<TrafficVehicle>& vehicle : _vehicles) {
        if (!vehicle->IsDriving()) _obstacles.push_back(AsObstacle(vehicle->Body(), vehicle->HalfSize()));
    }
    _flow->Step(Time::PHYSICS_STEP, _obstacles);
    for (const Ref<TrafficVehicle>& vehicle : _vehicles) vehicle->Follow(*_flow);
}

}  // namespace vantrel
