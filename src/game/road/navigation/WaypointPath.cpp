/*
 * Looks up stretches in a path and joins their waypoints or cached points into one list in the
 * order of travel. Both lists rely on each stretch beginning where the one before it ends.
 */
#include "game/road/navigation/WaypointPath.h"

namespace vantrel {

int WaypointPath::GetIndexOf(const WaypointContainer& container) const {
    for (int i = 0; i < std::ssize(navContainers); ++i) {
        if (navContainers[i].container == &container) return i;
    }
    return -1;
}

Ref<Waypoint> WaypointPath::GetFirstWaypoint() const {
    return navContainers.empty() ? nullptr : navContainers.front().GetFirstWaypoint();
}

std::vector<Ref<Waypoint>> WaypointPath::GetOrderedWaypoints() const {
    if (navContainers.empty()) return {};
    std::vector<Ref<Waypoint>> ordered{GetFirstWaypoint()};
    for (const WaypointPathContainer& stretch : navContainers) {
        const std::vector<Ref<Waypoint>>& waypoints = stretch.container->waypoints;
        // Leaves out the waypoint where the stretch is entered, as it is already listed. Of four
        // waypoints, a reversed stretch adds numbers 2, 1 and 0.
        for (size_t i = 1; i < waypoints.size(); ++i)
            ordered.push_back(waypoints[stretch.reverse ? waypoints.size() - 1 - i : i]);
    }
    return ordered;
}

WaypointContainer::Interpolations WaypointPath::GetOrderedCachePoints() const {
    WaypointContainer::Interpolations ordered;
    for (const WaypointPathContainer& stretch : navContainers) {
        const WaypointContainer::Interpolations& points = stretch.GetOrderedCachePoints();
        // The next stretch brings the joint again: 10 and 8 points make 17. An empty cache takes
        // nothing away.
        if (!ordered.empty() && !points.empty()) ordered.pop_back();
        ordered.insert(ordered.end(), points.begin(), points.end());
    }
    return ordered;
}

}  // namespace vantrel
