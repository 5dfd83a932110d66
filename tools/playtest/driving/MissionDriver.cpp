/*
 * Plays missions on behalf of a playtest by running the game through `_game` and working on its
 * own singletons, events and save files. Cars, upgrades and unlocked missions are prepared by
 * writing saves, while loading and driving run the game until a condition holds or a time limit
 * passes. Most steps that cannot be carried out throw `PlayError`, so a caller need not test for
 * them. `Load` has to come before whatever needs a current mission, a marker or the player's car.
 */
#include "tools/playtest/driving/MissionDriver.h"

#include "engine/scene/Scenes.h"
#include "game/app/loading/SceneLoader.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionLoader.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/missions/scenery/MissionMarker.h"
#include "game/road/track/FinishLane.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneUpgrade.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/world/stages/StageData.h"
#include "game/world/stages/StageInventory.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

// Applies to each of the two waits in `Load`, which may therefore take twice as long.
constexpr float LOAD_LIMIT = 60;  ///< Seconds.
constexpr float RUN_UP = 12;      ///< Metres.

// Compares addresses, so the mission must be the very object that the marker holds, not an equal
// copy. Null if no marker in the loaded scenes has it.
Ref<MissionMarker> MarkerOf(const MissionData& mission) {
    for (const Ref<MissionMarker>& marker : Scenes::FindAll<MissionMarker>()) {
        if (marker->data.get() == &mission) return marker;
    }
    return nullptr;
}

// A loader that is not busy is not enough: there must also be a main menu or a mission manager.
// False before the loader exists, so that waiting on this covers the start of the game too.
bool IsIdle() {
    return SceneLoader::instance && !SceneLoader::instance->IsBusy() &&
           (SceneLoader::IsMainMenuSceneLoaded() || MissionManager::instance);
}

}  // namespace

// A stage keeps its free roam mission apart from the others, hence the two lookups. The first
// stage with a match wins.
std::shared_ptr<MissionData> MissionDriver::Find(const std::string& ident) {
    for (const auto& stage : StageInventory::instance().stages) {
        if (stage->sandboxMission && stage->sandboxMission->ident == ident) return stage->sandboxMission;
        if (auto mission = stage->GetMissionWithIdent(ident)) return mission;
    }
    throw PlayError(fmt::format("there is no mission '{}'", ident));
}

Mission& MissionDriver::Current() {
    if (!MissionManager::instance || !MissionManager::instance->currentMission) throw PlayError("no mission is loaded");
    return *MissionManager::instance->currentMission;
}

// The result is looked up by car, so the player's car must be in the scene.
const MissionResult& MissionDriver::PlayerResult() {
    if (Current().IsOtherMissionMarkersAllowed()) throw PlayError("free roam has no result");
    return *Current().GetResult(*CarPhysics::player);
}

void MissionDriver::SelectCar(const std::string& carIdent) {
    // Checked before anything is saved, so an unknown car leaves the saves as they were.
    if (!CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent))
        throw PlayError(fmt::format("there is no car '{}'", carIdent));
    const auto car = SaveCarConfig::Load(carIdent, true, PrivateCopy);
    car->purchased = true;
    car->Save();
    const auto player = SavePlayer::Load(PrivateCopy);
    player->selectedCarIdent = carIdent;
    player->Save();
}

void MissionDriver::InstallUpgrade(const std::string& carIdent, const std::string& upgradeIdent, int level) {
    const auto save = SaveCarTuneUpgrade::Load(carIdent, PrivateCopy);
    const auto upgrade = save->GetOrCreateUpgradeProgressByIdent(upgradeIdent);
    // Sets both levels, so that the upgrade is fitted as well as owned. A level lower than the
    // saved one replaces it too.
    upgrade->levelPurchased = upgrade->levelSelected = level;
    save->Save();
}

std::string MissionDriver::SelectEntryCar(const MissionData& mission) {
    const auto rating = [](const CarDataBodywork& car) {
        return CarTuneLoader::CalcPerformance(*car.defaultConfig->tune);
    };
    MissionRequirements asDelivered = mission.requirements;
    // Cars are judged by their default configuration, so a nitro requirement is left out here and
    // met afterwards by installing the upgrade on the car that is chosen.
    asDelivered.isNitroUpgradeRequired = false;
    for (const auto& car : OrderedBy(CarInventory::instance().bodyworks->bodyworks, rating)) {
        if (!asDelivered.IsCarMeetingTheRequirements(*car->defaultConfig)) continue;
        if (mission.requirements.isNitroUpgradeRequired) InstallUpgrade(car->ident, "Nitro", 1);
        SelectCar(car->ident);
        return car->ident;
    }
    throw PlayError(fmt::format("no car may enter '{}'", mission.ident));
}

void MissionDriver::Unlock(const MissionData& mission) {
    if (mission.IsUnlocked()) return;
    const MissionData& before = *mission.missionRequiredToUnlock;
    const auto save = SaveMission::Load(PrivateCopy);
    // Records the last place that earns a reward: with three rewards, position 3. Only the mission
    // directly before is changed, not those before that one.
    save->GetOrCreateMission(before.ident)->position = static_cast<int>(before.rewards.size());
    save->Save();
}

void MissionDriver::Load(const std::shared_ptr<MissionData>& mission) {
    if (!_game.RunUntil(IsIdle, LOAD_LIMIT)) throw PlayError("the game is still loading");
    _game.MountPacks();
    // A scale left over from earlier play would otherwise carry on into this mission.
    Time::SetScale(1);
    MissionLoader::lastSandboxMissionData = mission->stage()->sandboxMission;
    MissionLoader::LoadMission(mission, false);
    if (!_game.RunUntil(IsIdle, LOAD_LIMIT)) throw PlayError("the loading screen is still up");
    // Leaves the marker's place behind as if the player had driven into it. For a mission without
    // a marker here, the earlier values stay.
    if (const Ref<MissionMarker> marker = MarkerOf(*mission)) {
        MissionMarker::lastTriggeredMarkerPosition = marker->GetNode().Position();
        MissionMarker::lastTriggeredMarkerForward = marker->GetNode().Forward();
    }
}

// Enters the marker of the stage's first mission, so the stage needs at least one, but then loads
// the broken mission in its place. True once free roam is loaded and initialized again within the
// time.
bool MissionDriver::ComesBackToFreeRoamFrom(const std::shared_ptr<MissionData>& broken, float seconds) {
    const std::shared_ptr<StageData> stage = broken->stage();
    const std::shared_ptr<MissionData> roam = stage->sandboxMission;
    Load(roam);
    EnterMarker(*stage->missions.front());
    MissionLoader::LoadMission(broken, false);
    // Free roam already meets the condition below, so the load gets two frames to begin before the
    // wait.
    _game.RunFrames(2);
    return _game.RunUntil(
        [&] {
            const Ref<MissionManager>& manager = MissionManager::instance;
            return MissionDataManager::instance->missionData == roam && manager && manager->currentMission &&
                   manager->currentMission->IsInitialized() && !SceneLoader::instance->IsBusy();
        },
        seconds);
}

// Raises the finish lane's event directly instead of driving there, and tells whether the mission
// then finished within two frames.
bool MissionDriver::CrossFinishLine() {
    const Ref<FinishLane> lane = Scenes::Find<FinishLane>();
    if (!lane) throw PlayError("there is no finish lane");
    if (!CarPhysics::player) throw PlayError("the player has no car");
    bool isFinished = false;
    const Subscription finish = MissionManager::onMissionFinished.Subscribe([&] { isFinished = true; });
    FinishLane::onCarCrossedFinishLane(*lane, *CarPhysics::player);
    _game.RunFrames(2);
    return isFinished;
}

void MissionDriver::Teleport(Vec3 position, Vec3 forward) {
    if (!CarPhysics::player) throw PlayError("the player has no car");
    CarPhysics::player->Reset(position, forward);
    _game.RunFor(1);
}

void MissionDriver::EnterMarker(const MissionData& mission) {
    const Ref<MissionMarker> marker = MarkerOf(mission);
    if (!marker) throw PlayError(fmt::format("'{}' has no marker here", mission.ident));
    const Node& place = marker->GetNode();
    // Behind the marker and facing along it, so that the throttle alone takes the car in.
    Teleport(place.Position() - place.Forward() * RUN_UP, place.Forward());

    bool isInside = false;
    const Subscription entry = MissionManager::onMissionTriggerEntered.Subscribe([&] { isInside = true; });
    const auto holdUntil = [this](Key key, const std::function<bool()>& condition) {
        _game.Post({.kind = WindowEvent::Kind::KeyDown, .key = key});
        const bool isReached = _game.RunUntil(condition, 4);
        // Released even when the time runs out, or the key would stay down during whatever comes
        // next.
        _game.Post({.kind = WindowEvent::Kind::KeyUp, .key = key});
        return isReached;
    };
    if (!holdUntil(Key::Up, [&] { return isInside; })) throw PlayError("the marker does not answer");
    // Stops just short of standstill, because the same key drives the car backwards if held. A car
    // still rolling after the limit is not an error.
    holdUntil(Key::Down, [] { return CarPhysics::player->GetStats().speedometer.speedKMH() < 2; });
}

void MissionDriver::WaitUntilStarted() {
    // `Current` is asked anew at each check, so this also throws if no mission is loaded.
    if (!_game.RunUntil([] { return Current().IsStarted(); }, 15)) throw PlayError("the mission does not start");
}

// A failure ends the wait at once instead of using up the time. The error tells it from a timeout,
// and gives the place and progress: 0.42 reads as 42%.
void MissionDriver::WaitUntilFinished(float seconds) {
    bool isRewarded = false, hasFailed = false;
    const Subscription reward = MissionManager::onMissionRewarded.Subscribe([&] { isRewarded = true; });
    const Subscription failure = MissionManager::onMissionFailed.Subscribe([&] { hasFailed = true; });
    if (_game.RunUntil([&] { return isRewarded || hasFailed; }, seconds) && isRewarded) return;
    const Vec3 place = CarPhysics::player->GetNode().Position();
    throw PlayError(fmt::format("{} at [{:.0f}, {:.0f}, {:.0f}], {:.0f}% of the way",
                                hasFailed ? "disqualified" : "not finished", place.x, place.y, place.z,
                                PlayerResult().progress * 100));
}

}  // namespace vantrel
