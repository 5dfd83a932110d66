/*
 * Takes a loaded mission from set-up to reward. `Initialize` waits for the scene loader, and
 * `SetUp` adds the component for the configured type and awaits its initialisation; after that the
 * game is told and the loading screen fades. From then on the event handlers count the try, pay
 * the reward or stop the player's car. A set-up that throws ends in `Leave`, which heads back to
 * free roam or the garage.
 */
#include "game/missions/MissionManager.h"

#include "engine/content/Assets.h"
#include "engine/scene/Template.h"
#include "game/app/loading/SceneLoader.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/kinds/MissionDrag.h"
#include "game/missions/kinds/MissionRace.h"
#include "game/missions/kinds/MissionReachScore.h"
#include "game/missions/kinds/MissionReachTargets.h"
#include "game/missions/kinds/MissionSandbox.h"
#include "game/missions/kinds/MissionTimeAttack.h"
#include "game/save/missions/SaveMission.h"

namespace vantrel {
namespace {

Mission& AddKind(Node& node, MissionType type) {
    switch (type) {
        case MissionType::Sandbox: return node.Add<MissionSandbox>();
        case MissionType::Race: return node.Add<MissionRace>();
        case MissionType::Drag: return node.Add<MissionDrag>();
        case MissionType::TimeAttack: return node.Add<MissionTimeAttack>();
        case MissionType::TimeAttackWithCheckpoints: return node.Add<MissionTimeAttackWithCheckpoints>();
        case MissionType::ReachScore: return node.Add<MissionReachScore>();
        case MissionType::ReachTargets: return node.Add<MissionReachTargets>();
    }
    // `AddKind` is called inside the `try` of `SetUp`, so an unknown type is handled like any
    // other failed set-up.
    throw MissionSetupError(fmt::format("Unknown mission type {}", static_cast<int>(type)));
}

/// The loading screen is still up, waiting for a mission that will not come.
void Leave(MissionType failed) {
    // Both calls below return at once while the loader is busy, so the waiting load has to be
    // given up first.
    SceneLoader::instance->Abandon();
    // A failed free roam goes to the garage, because loading it again could fail the same way in a
    // circle. After another kind, a missing `lastSandboxMissionData` also leads to the garage.
    if (failed == MissionType::Sandbox) {
        MissionLoader::LoadGarage();
    } else {
        MissionLoader::LoadLastSandboxMission();
    }
}

}  // namespace

REGISTER_TYPE(MissionManager);

void MissionManager::Describe(Fields& fields) {
    fields("carPrefab", carPrefab);
    fields("miniMapItemCarPrefab", miniMapItemCarPrefab);
    fields("checkpointPrefab", checkpointPrefab);
    fields("finishLanePrefab", finishLanePrefab);
    fields("distanceMarkerPrefab", distanceMarkerPrefab);
    fields("reachTargetPrefab", reachTargetPrefab);
}

void MissionManager::OnEnable() {
    Listen(onMissionStarted, &MissionManager::OnMissionStarted);
    Listen(onMissionFinished, &MissionManager::OnMissionFinished);
    Listen(onMissionFailed, &MissionManager::OnMissionFailed);
}

Routine MissionManager::Initialize() {
    co_await Until([] { return SceneLoader::instance && !SceneLoader::instance->isLoading(); });
    // Held by reference, so that a default set-up is stored in the manager too and other readers
    // see the same one.
    std::shared_ptr<MissionConfig>& config = MissionDataManager::instance->missionConfig;
    if (!config) config = MissionConfig::CreateDefaultMissionSandbox();

    co_await SetUp(config);
    // `SetUp` swallows its exceptions and returns normally, so failure shows only here: the
    // mission is empty if its kind was unknown, or not initialised if its own set-up threw.
    // `Leave` has then taken over, and neither the event nor the fade may follow.
    if (!currentMission || !currentMission->IsInitialized()) co_return;
    Assets::ReleaseUnused();
    onMissionInitialized(*currentMission);
    SceneLoader::instance->FadeOutAndExit();
}

Routine MissionManager::SetUp(std::shared_ptr<MissionConfig> config) {
    try {
        currentMission = AddKind(GetNode(), config->missionType);
        co_await currentMission->Initialize(config);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Leave(config->missionType);
    }
}

void MissionManager::OnMissionStarted() {
    const Ref<MissionDataManager>& chosen = MissionDataManager::instance;
    // Without a valid chosen mission there is no `ident` to count a try under.
    if (!chosen || !chosen->IsValidMissionData()) return;
    const auto save = SaveMission::Load(PrivateCopy);
    // The try is saved at the start, so a run that is aborted or failed counts as well.
    save->GetOrCreateMission(chosen->missionData->ident)->numTries++;
    save->Save();
}

void MissionManager::OnMissionFinished(Mission& mission) {
    Start(GiveReward(mission));
}

Routine MissionManager::GiveReward(Ref<Mission> mission) {
    // By then the kind has its final result, and everybody else has heard of the finish.
    co_await EndOfFrame();
    MissionReward::PerformCurrentMissionReward();
    onMissionRewarded(*mission);
}

void MissionManager::OnMissionFailed() {
    Mission::StopPlayerCar();
}

}  // namespace vantrel
