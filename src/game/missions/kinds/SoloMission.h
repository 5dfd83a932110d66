#pragma once

#include "game/missions/kinds/CountdownMission.h"

namespace vantrel {

class MissionData;

/// A mission that the player drives alone, and whose position is the rank of the reward tier reached.
class SoloMission : public CountdownMission {
public:
    std::shared_ptr<MissionResult> GetResult(CarPhysics&) override { return _result; }
    std::vector<std::shared_ptr<MissionResult>> GetOrderedResults() override { return {_result}; }
    size_t CountResults() override { return 1; }

protected:
    /// Builds the cars there, and makes `_result` the player's.
    Routine InstantiateCarsAt(std::shared_ptr<MissionConfig> config, Vec3 position, Vec3 forward);
    /// For a kind without a finish line, and so without the cinematic: it stops the car where it is.
    void FinishMission();
    /// Where no tier fits, the position stays as it was.
    void UpdateResults(float deltaTime);

    void OnPhysicsStep() override;

    std::shared_ptr<MissionResult> _result = std::make_shared<MissionResult>();

private:
    virtual void UpdateProgress() {}

    std::shared_ptr<MissionData> _missionData;
};

}  // namespace vantrel
