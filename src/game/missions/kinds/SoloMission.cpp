/*
 * Runs the clock and the reward tier of a lone player's mission. One shared _result gains time
 * with each physics step while the mission is under way, and its position follows the tier that
 * the time or score reaches.
 */
#include "game/missions/kinds/SoloMission.h"

#include "game/driving/CarPhysics.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/display/UIMissionMessage.h"
#include "game/missions/intro/UIBlackBars.h"

namespace vantrel {

Routine SoloMission::InstantiateCarsAt(std::shared_ptr<MissionConfig> config, Vec3 position, Vec3 forward) {
    _missionData = MissionDataManager::instance->missionData;
    for (MissionConfig::Car& car : config->cars) {
        car.position = position;
        car.forward = forward;
    }
    // The player's car is read only after this wait, once the cars have been built.
    co_await InstantiateCars(config->cars);
    _result->car = CarPhysics::player;
}

void SoloMission::OnPhysicsStep() {
    if (IsUnderWay()) UpdateResults(Time::PHYSICS_STEP);
}

void SoloMission::UpdateResults(float deltaTime) {
    _result->time += deltaTime;
    UpdateProgress();
    // Without mission data the time and progress still count, but no tier is looked up.
    if (!_missionData) return;
    const MissionReward* tier = IsScoreResult() ? _missionData->GetRewardWithScore(_result->score)
                                                : _missionData->GetRewardWithTime(_result->time);
    if (tier) _result->position = tier->position;
}

void SoloMission::FinishMission() {
    _isFinished = true;
    // The skill chain hears this and hands in its last score.
    MissionManager::onMissionFinished(*this);
    // Comes after the event, so that the tier is chosen with that last score.
    UpdateResults(0);
    UIBlackBars::Show();
    UIMissionMessage::ShowFinishMessage();
    StopPlayerCar();
}

}  // namespace vantrel
