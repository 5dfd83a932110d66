#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarAIController;
class CarAIWaypointSystem;
class CarPhysics;
class Checkpoint;
class DistanceMarker;
class FinishLane;
class WaypointNavigator;
struct CarAIWaypoint;

/// A mission's way along the roads, and what stands on it. All that it creates belongs to the scene.
class MissionRoute {
public:
    /// Seconds for which a car may be astray before it is put back.
    static constexpr float GRACE = 3;

    /// Where one car is among the gates.
    struct RacerCheckpoint {
        size_t nextGate = 0;
        float elapsedCheckpointFail = 0;  ///< Seconds since it went past its next gate.
        int maxWaypointReached = 0;       ///< Without missing a gate.
    };

    /// The whole seconds that a warning has left.
    static int SecondsLeft(float elapsed) { return std::max(0, CeilToInt(GRACE - elapsed)); }

    /// Over the present road graph. Throws `MissionSetupError` when there is no way.
    Routine Find(std::vector<Vec3> checkpoints);

    const Ref<CarAIWaypointSystem>& Waypoints() const { return _cpuWS; }
    const CarAIWaypoint& Start() const { return *_wFirst; }
    /// Both in metres along the racing line.
    float Length() const;
    float DistanceToFinish(const CarAIController& controller) const;

    /// Shows the player the way, on the road and on the minimap.
    void Guide(CarAIController& player) const;
    /// The gates, the finish line, the marker over the next of them, and barriers across the side roads.
    void Furnish();

    bool HasGatesLeft(const RacerCheckpoint& racer) const { return racer.nextGate < _gates.size(); }
    /// Counts only the car's next gate.
    void PassGate(RacerCheckpoint& racer, CarPhysics& car, Checkpoint& gate) const;
    /// Runs the racer's timer while its car is well past its next gate. `slack` is how many waypoints beyond that gate
    /// still count as reached.
    void WatchForMissedGate(RacerCheckpoint& racer, const CarAIController& controller, int slack) const;
    /// A little before the furthest point that the racer has reached.
    const CarAIWaypoint& ResetPoint(const RacerCheckpoint& racer) const;

    /// How many waypoints past a gate a car may be before it has missed it.
    static constexpr int GATE_TOLERANCE = 5;

private:
    struct CheckpointWaypoint {
        Ref<Checkpoint> checkpoint;
        int waypointIndex = 0;
    };

    void PlaceGate(Vec3 point);
    void PlaceFinishLane();
    void InstantiateCrossRoadBarriers() const;
    void UpdateDistanceMarker(size_t nextGate) const;

    std::vector<Vec3> _checkpoints;
    Ref<WaypointNavigator> _navigator;
    Ref<CarAIWaypointSystem> _cpuWS;
    const CarAIWaypoint *_wFirst = nullptr, *_wLast = nullptr;
    std::vector<CheckpointWaypoint> _gates;
    Ref<FinishLane> _finishLane;
    Ref<DistanceMarker> _distanceMarker;
};

}  // namespace vantrel
