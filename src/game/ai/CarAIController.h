#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ai/CarAITarget.h"
#include "game/ai/CarAIWaypoint.h"
#include "game/ai/CarAIWaypointSystem.h"

namespace vantrel {

class CarAICollisionSensor;
class CarAIControllerDrag;
class CarAIControllerRace;
class CarPhysics;

struct CarAIConfig {
    std::vector<Ref<CarPhysics>> cars;  ///< All of the mission.
    float cpuAggressiveness = 1;        ///< 0 to 1.
};

/// The computer's hands on a car, on a child of the car's node. Add it once the car's model is built.
class CarAIController : public Component {
public:
    /// While it is off, the driver only keeps track of where the car is on the route.
    bool enableCarHandler = true;

    static CarAIControllerRace& AddControllerRaceComponent(CarPhysics& car, CarAIConfig config,
                                                           const Ref<CarAIWaypointSystem>& route);
    static CarAIControllerDrag& AddControllerDragComponent(CarPhysics& car, CarAIConfig config, Vec3 fromPosition,
                                                           Vec3 toPosition);

    const Ref<CarPhysics>& car() const { return _car; }
    const CarAITarget& waypointTarget() const { return _waypointsTarget; }
    /// Empty for a drag driver.
    const Ref<CarAIWaypointSystem>& waypointSystem() const { return _waypointSystem; }
    /// All three are null without a route, and before the first physics step.
    const CarAIWaypointSegment* lastWaypointCenterSegment() const;
    const CarAIWaypoint* waypointCenterCurrent() const;
    const CarAIWaypoint* waypointRacelineCurrent() const { return waypointCenterCurrent(); }

    /// Metres.
    float GetLookDistanceAhead() const;
    /// What it aims at. It needs a current waypoint.
    CarAIWaypoint GetLookWaypointAhead(bool interpolate) const;

    /// Resets the car at that point of its route, or at the nearest one before it where no other car stands.
    void SafeResetToWaypoint(const CarAIWaypoint& waypoint);
    /// Whether it would now put the car back on its line if that were overturned.
    virtual bool RightsOverturnedCar() const = 0;

protected:
    void UpdateWaypointsTarget();
    void UpdateObstaclesTarget();
    bool IsCarOverturned() const;

    Ref<CarPhysics> _car;
    CarAITarget _waypointsTarget, _obstaclesTarget, _resultTarget;

private:
    friend class CarAIContactRelay;

    virtual void UpdateResultTarget() = 0;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCarPressedAgainstSomething();

    /// M/s, negative when rolling backwards.
    float Speed() const;
    float Kmh() const;
    Vec3 ChooseDirection(const CarAIWaypointSegment& segment) const;
    float PlanSpeed(const CarAIWaypoint& waypoint) const;
    float PedalToReach(float targetSpeed) const;

    void BackOut();
    void WorkPedals();
    void Steer();
    void TurnWheelTowards(float input);
    void WatchForStandstill();
    bool IsTakenByAnotherCar(const CarAIWaypoint& waypoint) const;

    CarAIConfig _config;
    Ref<CarAICollisionSensor> _sensor;
    Ref<CarAIWaypointSystem> _waypointSystem;
    std::optional<CarAIWaypointSegment> _lastWaypointCenterSegment;
    /// Seconds of slow contact, since it began to back out, and since it last moved on.
    float _stuckTime = 0;
    float _inverseTime = std::numeric_limits<float>::infinity();
    float _nonMovingTime = 0;
    Vec3 _nonMovingPosition;

    /// The car asks about the same waypoint for several steps in a row.
    mutable CarAIPlannedSpeed _planned;
};

}  // namespace vantrel
