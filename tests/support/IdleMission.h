#pragma once

#include "game/missions/Mission.h"

namespace vantrel {

/// A mission without rules, for a test that raises the mission events itself.
class IdleMission : public Mission {
public:
    Routine Initialize(std::shared_ptr<MissionConfig>) override { co_return; }
    bool IsInitialized() const override { return true; }
    bool IsStarted() const override { return true; }
    bool allowsTraffic = false;

    bool IsTrafficAllowed() const override { return allowsTraffic; }
    std::shared_ptr<MissionResult> GetResult(CarPhysics&) override { return nullptr; }
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override { return {}; }
};

}  // namespace vantrel
