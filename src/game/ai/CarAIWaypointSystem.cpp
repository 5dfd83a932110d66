#include "game/ai/CarAIWaypointSystem.h"

namespace vantrel {

REGISTER_TYPE(CarAIWaypointSystem);

const CarAIWaypoint* CarAIWaypointSystem::GetNearestWaypointFromCenter(Vec3 position) const {
    const auto nearest = std::ranges::min_element(
        waypoints, {}, [&](const CarAIWaypoint& point) { return Distance(point.centerPosition, position); });
    return nearest == waypoints.end() ? nullptr : &*nearest;
}

}  // namespace vantrel
