/*
 * Takes the game from not launched, or from wherever it stands, to a running mission in stages,
 * each with its own limit of 60 seconds and its own error. The order matters, as the loading
 * screen has to be idle before another load is asked of it.
 */
#include "tools/playtest/driving/MissionStart.h"

#include "game/app/loading/SceneLoader.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {

void StartMission(GameDriver& game, const std::shared_ptr<MissionData>& mission) {
    if (!SceneLoader::instance) {
        game.MountPacks();
        game.Launch();
        if (!game.RunUntil(SceneLoader::IsMainMenuSceneLoaded, 60)) throw PlayError("the game does not start up");
    }
    const auto isIdle = [] { return !SceneLoader::instance->IsBusy(); };
    if (!game.RunUntil(isIdle, 60)) throw PlayError("the loading screen is still up");

    MissionLoader::LoadMission(mission, false);
    const auto hasStarted = [&] {
        const Ref<MissionManager>& manager = MissionManager::instance;
        // During a load the manager or its mission may not exist yet, so each is tested before the
        // next is followed.
        return isIdle() && manager && manager->currentMission && manager->currentMission->IsStarted();
    };
    if (!game.RunUntil(hasStarted, 60)) throw PlayError("the mission does not start");
}

}  // namespace vantrel
