#pragma once

#include "game/missions/Mission.h"

namespace vantrel {

/// Free roam: no countdown, no finish, and everything on the stage is open.
class MissionSandbox : public Mission {
public:
    Routine Initialize(std::shared_ptr<MissionConfig> config) override;
    bool IsInitialized() const override { return _isStarted; }
    bool IsStarted() const override { return _isStarted; }
    bool IsOtherMissionMarkersAllowed() const override { return true; }
    bool IsTrafficAllowed() const override { return true; }
    std::shared_ptr<MissionResult> GetResult(CarPhysics& car) override;
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override;

private:
    bool _isStarted = false;
};

}  // namespace vantrel
