/*
 * Turns a chosen mission into a list of scenes and a set-up for one run, then hands the scenes to
 * `SceneLoader`. `LoadMission` stores the mission and its set-up in `MissionDataManager` before it
 * asks for the load, so that the new scenes find them there.
 */
#include "game/missions/MissionLoader.h"

#include "game/app/loading/SceneLoader.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/world/stages/StageData.h"

namespace vantrel {
namespace {

bool IsSandbox(const std::shared_ptr<MissionData>& data) {
    return data && data->config.missionType == MissionType::Sandbox;
}

}  // namespace

void MissionLoader::LoadMission(std::shared_ptr<MissionData> data, bool startAtLastMarker) {
    if (SceneLoader::instance->IsBusy()) return;
    const std::shared_ptr<StageData> stage = data ? data->stage() : nullptr;
    if (!stage) {
        Log::Warning("[MissionLoader] There is no mission with a stage to load");
        return LoadGarage();
    }

    std::vector<SceneLoaderEntry> scenes{{stage->stageName}, {"Game"}};
    if (stage->customAsset.IsPackNonEmpty()) scenes.front().sceneAsset = stage->customAsset.asset;
    if (IsSandbox(data)) {
        lastSandboxMissionData = data;
    } else {
        scenes.push_back({"FinishRace"});
        // Leaving free roam for another kind of mission keeps it for `LoadLastSandboxMission`.
        // This has to be read before `SetupManagerConfig` overwrites `missionData`.
        if (const auto& left = MissionDataManager::instance->missionData; IsSandbox(left))
            lastSandboxMissionData = left;
    }
    _startsAtLastMarker = startAtLastMarker;
    SetupManagerConfig(std::move(data));
    SceneLoader::instance->LoadScenes(std::move(scenes), 0, false, true);
}

void MissionLoader::LoadGarage() {
    if (SceneLoader::instance->IsBusy()) return;
    MissionDataManager::instance->Clear();
    SceneLoader::instance->LoadMainMenu();
}

void MissionLoader::SetupManagerConfig(std::shared_ptr<MissionData> data) {
    // The player's car goes into a deep copy; added to the authored cars, it would pile up with
    // each run.
    auto config = std::make_shared<MissionConfig>(DeepCopy(data->config));
    std::vector<MissionConfig::Car>& cars = config->cars;
    if (config->missionType == MissionType::Sandbox) cars.clear();
    // With three rivals the player gets index 0 in a drag race and index 3 in the other kinds.
    cars.insert(config->missionType == MissionType::Drag ? cars.begin() : cars.end(),
                MissionConfig::Car::CreatePlayer());

    MissionDataManager::instance->missionData = std::move(data);
    MissionDataManager::instance->missionConfig = std::move(config);
}

}  // namespace vantrel
