/*
 * Starts free roam by choosing where the player appears, creating the cars and releasing them once
 * they have landed. There is no scoring, so results are made afresh on request and carry only the
 * car.
 */
#include "game/missions/kinds/MissionSandbox.h"

#include "engine/scene/Scenes.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/recovery/CarResetChecker.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/missions/scenery/StartingPlaces.h"

namespace vantrel {

REGISTER_TYPE(MissionSandbox);

Routine MissionSandbox::Initialize(std::shared_ptr<MissionConfig> config) {
    MissionConfig::Car& player = config->cars.at(0);
    // The last mission marker goes before the stage's spawn point; with neither, the place in the
    // config stands.
    if (MissionLoader::overrideCarPlayerPositionWithLastMissionMarkerPosition()) {
        player.position = MissionMarker::lastTriggeredMarkerPosition;
        player.forward = MissionMarker::lastTriggeredMarkerForward;
    } else if (const Ref<MissionSpawnPoint> spawn = Scenes::Find<MissionSpawnPoint>()) {
        player.position = spawn->GetNode().Position();
        player.forward = spawn->GetNode().Forward();
    }

    co_await InstantiateCars(config->cars);
    for (const Ref<CarPhysics>& car : cars) car->EnableNeutralGear(false);
    co_await WaitForCarsGroundedCoroutine();
    FreezeAllCarsRigidBodyOnXZ(false);
    co_await Seconds(0.5f);

    // Set before the event, so listeners that ask already find the mission started.
    _isStarted = true;
    MissionManager::onMissionStarted(*this);
    // Left until the cars are down and released.
    for (const Ref<CarPhysics>& car : cars) car->GetChecker()->autoReset = true;
}

std::shared_ptr<MissionResult> MissionSandbox::GetResult(CarPhysics& car) {
    return std::make_shared<MissionResult>(MissionResult{.car = car});
}

std::vector<std::shared_ptr<MissionResult>> MissionSandbox::GetOrderedResults() {
    return {std::make_shared<MissionResult>(MissionResult{.car = CarPhysics::player})};
}

}  // namespace vantrel
