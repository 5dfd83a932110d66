#pragma once

#include "game/missions/kinds/SoloMission.h"

namespace vantrel {

/// Skill chains among the traffic, until the time is up or the top tier is reached.
class MissionReachScore : public SoloMission {
public:
    Routine Initialize(std::shared_ptr<MissionConfig> config) override;
    bool IsTrafficAllowed() const override { return true; }
    bool IsScoreResult() const override { return true; }

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    float _missionTotalTime = 0;  ///< Seconds.
};

}  // namespace vantrel
