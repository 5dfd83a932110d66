/*
 * Adds up the player's completed skill chains and ends the mission on time or on the best
 * position. Scores arrive by event, while the end is checked in the physics step.
 */
#include "game/missions/kinds/MissionReachScore.h"

#include "game/common/SaturatingAdd.h"
#include "game/driving/skills/CarSkillChain.h"

namespace vantrel {

REGISTER_TYPE(MissionReachScore);

void MissionReachScore::OnEnable() {
    SoloMission::OnEnable();
    Listen(CarSkillChain::onCompleted, [this](CarSkillChain& chain) {
        if (!_isAborted) _result->score = SaturatingAdd(_result->score, chain.totalScore());
    });
}

Routine MissionReachScore::Initialize(std::shared_ptr<MissionConfig> config) {
    _missionTotalTime = static_cast<float>(config->reachScore.time);
    co_await InstantiateCarsAt(config, config->reachScore.startPosition, config->reachScore.GetDirection());
    co_await Settle();
    Start(RaceCountdown());
}

void MissionReachScore::OnPhysicsStep() {
    SoloMission::OnPhysicsStep();
    // Position 1 ends the mission early, however much time is left.
    if (CanPlayerFinish() && (_result->time >= _missionTotalTime || _result->position == 1)) FinishMission();
}

}  // namespace vantrel
