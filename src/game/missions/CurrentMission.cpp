/*
 * Reaches the loaded mission through the instance pointers of two managers. A missing manager and
 * a manager that holds no mission look the same to the caller, who gets null in both cases.
 */
#include "game/missions/CurrentMission.h"

#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionDataManager.h"

namespace vantrel {

Ref<Mission> CurrentMission::Get() {
    return MissionManager::instance ? MissionManager::instance->currentMission : nullptr;
}

std::shared_ptr<MissionData> CurrentMission::Data() {
    return MissionDataManager::instance ? MissionDataManager::instance->missionData : nullptr;
}

std::shared_ptr<MissionConfig> CurrentMission::Config() {
    return MissionDataManager::instance ? MissionDataManager::instance->missionConfig : nullptr;
}

bool CurrentMission::IsOneOf(std::initializer_list<MissionType> types) {
    const std::shared_ptr<MissionConfig> config = Config();
    return config && std::ranges::find(types, config->missionType) != types.end();
}

std::shared_ptr<MissionResult> CurrentMission::PlayerResult() {
    const Ref<Mission> mission = Get();
    // The order of the tests matters: the mission must exist before it is asked whether it is
    // initialised, and the player's car must exist before it is dereferenced for GetResult.
    return mission && mission->IsInitialized() && CarPhysics::player ? mission->GetResult(*CarPhysics::player)
                                                                     : nullptr;
}

}  // namespace vantrel
