/*
 * Blends route, obstacles and straight on into `_resultTarget` in each physics step. Mission
 * events only decide when an overturned car is put back.
 */
#include "game/ai/CarAIControllerRace.h"

#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(CarAIControllerRace);

void CarAIControllerRace::OnEnable() {
    Listen(MissionManager::onMissionStarted, [this] { _started = true; });
    Listen(MissionManager::onMissionCarCrossedFinishLane,
           [this](CarPhysics& car, FinishLane&) { _finished |= _car == &car; });
}

void CarAIControllerRace::UpdateResultTarget() {
    if (RightsOverturnedCar() && IsCarOverturned()) {
        // RightsOverturnedCar has made sure that it is not null. It dates from the step before, as
        // the update comes below.
        const CarAIWaypoint& waypoint = *waypointCenterCurrent();
        _car->Reset(waypoint.centerPosition + UP * CarPhysics::ResetHeight, waypoint.centerForward);
    }

    UpdateWaypointsTarget();
    UpdateObstaclesTarget();
    const CarAITarget straightOn{_car->GetNode().Forward(), 1,
                                 Saturate(1 - _waypointsTarget.weight - _obstaclesTarget.weight)};
    // Dodging takes its share first: an obstacle weight of 0.3 leaves the route 0.7.
    _waypointsTarget.weight = 1 - _obstaclesTarget.weight;
    _resultTarget.AverageFromTargets({_obstaclesTarget, _waypointsTarget, straightOn});
}

}  // namespace vantrel
