#pragma once

#include <span>

#include "game/ai/CarAIWaypoint.h"
#include "kit/path/PointTree.h"

namespace vantrel {

/// Finds the waypoint of a route whose centre is nearest to a point. It refers to the route's own waypoints, which
/// must outlive it and never move.
class CarAIWaypointKDTree {
public:
    explicit CarAIWaypointKDTree(std::span<const CarAIWaypoint> waypoints = {});

    /// Null for an empty route, and for a point that is not a place.
    const CarAIWaypoint* FindClosestWaypointXYZ(Vec3 targetXYZ) const;

private:
    std::span<const CarAIWaypoint> _waypoints;
    PointTree _tree;
};

}  // namespace vantrel
