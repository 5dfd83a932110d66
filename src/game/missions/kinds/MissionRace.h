#pragma once

#include "game/missions/kinds/MissionRoute.h"
#include "game/missions/kinds/RankedMission.h"

namespace vantrel {

/// From a grid through gates to a finish line. A car that misses a gate or stays off the road is put back.
class MissionRace : public RankedMission {
public:
    struct Slot {
        Vec3 position, forward;
    };

    /// Where the cars stand when the stage has no grid of its own: in a line straight back from the first checkpoint,
    /// along the road there, each a little behind the one before it and to the left and right by turns.
    static std::vector<Slot> StaggeredGrid(Vec3 firstCheckpoint, const CarAIWaypoint& start, int count);

    Routine Initialize(std::shared_ptr<MissionConfig> config) override;

private:
    struct RacerCheckpoint : MissionRoute::RacerCheckpoint {
        float elapsedGoBackToRace = 0;  ///< Seconds off the road.
    };

    void OnEnable() override;
    void OnLateFrame() override;
    float DistanceToFinish(const CarRacer& racer) const override { return _route.DistanceToFinish(*racer.controller); }
    void OnPlayerFinishing(FinishLane& lane) override;

    void OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate);
    void OnCarCrossedFinishLane(FinishLane& lane, CarPhysics& car);
    void LineUp(MissionConfig& config) const;
    /// Null for a car that takes no part.
    RacerCheckpoint* CheckpointsOf(const CarPhysics& car);
    void Watch(const CarRacer& racer, RacerCheckpoint& state) const;
    void WarnPlayer(const RacerCheckpoint& state);

    MissionRoute _route;
    std::vector<RacerCheckpoint> _racerCheckpoints;  ///< One for each racer.
    bool _showingFailMessage = false;
};

}  // namespace vantrel
