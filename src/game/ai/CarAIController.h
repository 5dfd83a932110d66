#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarAIWaypointSystem;
class CarPhysics;
struct CarAIWaypoint;

/// The computer's hands on a car, on a child of the car's node.
class CarAIController : public Component {
public:
    /// Empty outside races.
    const Ref<CarAIWaypointSystem>& waypointSystem() const { return _waypointSystem; }

    /// Resets the car at that point of its route, or at the nearest one before it where no other car stands.
    void SafeResetToWaypoint(const CarAIWaypoint& waypoint);

protected:
    Ref<CarPhysics> _car;
    Ref<CarAIWaypointSystem> _waypointSystem;

private:
    bool IsTakenByAnotherCar(const CarAIWaypoint& waypoint) const;
};

}  // namespace vantrel
