#include "game/road/WaypointSystem.h"

#include "game/road/Waypoint.h"

namespace vantrel {

REGISTER_TYPE(WaypointSystem);

void WaypointSystem::Describe(Fields& fields) {
    fields("waypoints", waypoints);
}

Ref<Waypoint> WaypointSystem::GetNearestWaypoint(Vec3 position) const {
    if (waypoints.empty()) return nullptr;
    return std::ranges::min(waypoints, {},
                            [&](const auto& point) { return Distance(point->GetNode().Position(), position); });
}

}  // namespace vantrel
