#include "game/ai/CarAIController.h"

#include "engine/physics/Collider.h"
#include "game/ai/CarAIWaypointSystem.h"
#include "game/driving/CarPhysics.h"

namespace vantrel {

void CarAIController::SafeResetToWaypoint(const CarAIWaypoint& waypoint) {
    const CarAIWaypoint* place = &waypoint;
    while (place->index > 0 && IsTakenByAnotherCar(*place)) place = &_waypointSystem->waypoints[place->index - 1];

    const auto road = Physics::Raycast({place->centerPosition + UP * 10.f, -UP}, 20, {LayerSet::Of({"Road"})});
    _car->Reset(road ? road->point : place->centerPosition, place->centerForward);
}

bool CarAIController::IsTakenByAnotherCar(const CarAIWaypoint& waypoint) const {
    const Vec3 ahead = waypoint.centerForward * 3.f, aside = waypoint.centerRight * 2.f;
    return std::ranges::any_of(std::array{Vec3(), ahead, -ahead, aside, -aside}, [&](Vec3 offset) {
        const Ray probe{waypoint.centerPosition + offset + UP * 3.f, -UP};
        const auto hit = Physics::Raycast(probe, 10, {LayerSet::Of({"CarBodywork"})});
        return hit && hit->collider->GetNode().InParents<CarPhysics>() != _car;
    });
}

}  // namespace vantrel
