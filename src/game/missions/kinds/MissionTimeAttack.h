#pragma once

#include "game/missions/kinds/MissionRoute.h"
#include "game/missions/kinds/SoloMission.h"

namespace vantrel {

/// Alone along a route to a finish line, against the clock.
class TimedRouteMission : public SoloMission {
public:
    bool IsTimeResult() const override { return true; }

protected:
    /// Gives the player's car a driver that never steers, but keeps track of it and rights it when it overturns.
    void TrackPlayer();

    void OnEnable() override;

    MissionRoute _route;
    Ref<CarAIController> _controller;

private:
    void UpdateProgress() override;
    void OnCarCrossedFinishLane(FinishLane& lane, CarPhysics& car);
};

/// On a layout of its own, where each obstacle costs a second and leaving the bounds disqualifies.
class MissionTimeAttack : public TimedRouteMission {
public:
    static constexpr float PENALTY = 1;  ///< Seconds.

    Routine Initialize(std::shared_ptr<MissionConfig> config) override;

private:
    void OnEnable() override;
};

/// On the stage's roads, through gates. A car that misses one is put back.
class MissionTimeAttackWithCheckpoints : public TimedRouteMission {
public:
    Routine Initialize(std::shared_ptr<MissionConfig> config) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    MissionRoute::RacerCheckpoint _racerCheckpoint;
    bool _showingCheckpointFail = false;
};

}  // namespace vantrel
