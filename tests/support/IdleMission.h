#pragma once

#include "game/missions/Mission.h"

namespace vantrel {

/// A mission without rules, for a test that raises the mission events itself.
class IdleMission : public Mission {
public:
    bool allowsTraffic = false;

    bool IsStarted() const override { return true; }
    bool IsTrafficAllowed() const override { return allowsTraffic; }
    std::shared_ptr<MissionResult> GetResult(CarPhysics&) override { return nullptr; }
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override { return {}; }
};

}  // namespace vantrel
