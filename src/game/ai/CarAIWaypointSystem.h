#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// One point of a computer route.
struct CarAIWaypoint {
    int index = 0;
    Vec3 centerPosition;
    Vec3 centerForward = FORWARD;
    Vec3 centerRight = RIGHT;
};

/// The line that the computer drivers of one mission follow.
class CarAIWaypointSystem : public Component {
public:
    std::vector<CarAIWaypoint> waypoints;  ///< In the order of travel.

    /// Null for an empty route.
    const CarAIWaypoint* GetNearestWaypointFromCenter(Vec3 position) const;
};

}  // namespace vantrel
