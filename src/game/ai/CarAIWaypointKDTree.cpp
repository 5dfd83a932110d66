/*
 * Builds a search tree over the centres of a route's waypoints. The centres keep the waypoints'
 * order, so the index that the tree finds is the waypoint's own; a negative index becomes null.
 */
#include "game/ai/CarAIWaypointKDTree.h"

#include <algorithm>
#include <vector>

namespace vantrel {
namespace {

std::vector<Vec3> CentersOf(std::span<const CarAIWaypoint> waypoints) {
    std::vector<Vec3> centers(waypoints.size());
    std::ranges::transform(waypoints, centers.begin(), &CarAIWaypoint::centerPosition);
    return centers;
}

}  // namespace

CarAIWaypointKDTree::CarAIWaypointKDTree(std::span<const CarAIWaypoint> waypoints)
    : _waypoints(waypoints), _tree(CentersOf(waypoints)) {}

const CarAIWaypoint* CarAIWaypointKDTree::FindClosestWaypointXYZ(Vec3 targetXYZ) const {
    const int nearest = _tree.FindNearest(targetXYZ);
    return nearest >= 0 ? &_waypoints[static_cast<size_t>(nearest)] : nullptr;
}

}  // namespace vantrel
