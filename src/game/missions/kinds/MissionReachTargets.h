#pragma once

#include <deque>

#include "game/missions/kinds/SoloMission.h"

namespace vantrel {

class DistanceMarker;
class NavigatorTargetEntity;

/// Through targets in order, by any way, against the clock.
class MissionReachTargets : public SoloMission {
public:
    /// The target to head for.
    static inline Event<NavigatorTargetEntity&> onNavigatorTargetNext;

    Routine Initialize(std::shared_ptr<MissionConfig> config) override;
    bool IsTimeResult() const override { return true; }

private:
    void OnEnable() override;
    void OnMissionStarted() override;
    void UpdateProgress() override;

    void OnTargetReached(CarPhysics& car, NavigatorTargetEntity& target);
    void UpdateDistanceMarker();

    std::deque<Ref<NavigatorTargetEntity>> _remainingTargets;  ///< Only the first is active.
    Ref<DistanceMarker> _distanceMarker;
    /// Metres, as the crow flies from each point to the next.
    float _totalLength = 0, _checkpointsTravelledLength = 0;
    Vec3 _lastCheckpointPosition;
};

}  // namespace vantrel
