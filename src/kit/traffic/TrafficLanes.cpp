#include "kit/traffic/TrafficLanes.h"

#include "engine/physics/RigidBody.h"
#include "kit/traffic/TrafficVehicle.h"

namespace vantrel {
namespace {

constexpr Vec2 CAR_HALF_SIZE{1, 2.4f};

TrafficObstacle AsObstacle(RigidBody& body, Vec2 halfSize) {
    return {body.Position(), body.Rotation() * FORWARD, body.Velocity(), halfSize};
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
    for (const Ref<RigidBody>& car : _cars) _obstacles.push_back(AsObstacle(*car, CAR_HALF_SIZE));
    for (const Ref<TrafficVehicle>& vehicle : _vehicles) {
        if (!vehicle->IsDriving()) _obstacles.push_back(AsObstacle(vehicle->Body(), vehicle->HalfSize()));
    }
    _flow->Step(Time::PHYSICS_STEP, _obstacles);
    for (const Ref<TrafficVehicle>& vehicle : _vehicles) vehicle->Follow(*_flow);
}

}  // namespace vantrel
