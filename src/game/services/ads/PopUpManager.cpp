/*
 * Starts an interstitial at two moments, after a scene load has cleaned memory and on resuming the
 * game, if AdStrategy allows it. Both use one routine and differ in how long they wait. A flag
 * stays raised while that routine runs, for others to wait on.
 */
#include "game/services/ads/PopUpManager.h"

#include "engine/core/Time.h"
#include "game/app/loading/SceneLoader.h"
#include "game/common/Singleton.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/panels/UIPause.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/AdStrategy.h"

namespace vantrel {

REGISTER_TYPE(PopUpManager);

void PopUpManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void PopUpManager::OnEnable() {
    Listen(SceneLoader::onLoadCleanedMemory, &PopUpManager::OnLoadCleanedMemory);
    Listen(UIPause::onResumeGame, &PopUpManager::OnResumeGame);
}

void PopUpManager::OnLoadCleanedMemory() {
    if (AdStrategy::CanShowInterstitial()) Start(ShowInterstitialRoutine("Scene loader", 2));
}

void PopUpManager::OnResumeGame() {
    if (!AdStrategy::CanShowInterstitial() || !MissionManager::instance) return;
    const Ref<Mission> mission = MissionManager::instance->currentMission;
    // With a timeout of 0 the wait is over at its first check (0 >= 0), so resuming shows an
    // advert that is already loaded or soon gives up.
    if (mission && mission->IsOtherMissionMarkersAllowed()) Start(ShowInterstitialRoutine("Game resumed", 0));
}

Routine PopUpManager::ShowInterstitialRoutine(std::string ident, float timeout) {
    _isWaitingForAdRequest = true;
    const float start = Time::Unscaled();
    AdManager::instance->RequestInterstitial();
    co_await Until(
        [&] { return AdManager::instance->IsInterstitialAvailable() || Time::Unscaled() - start >= timeout; });
    co_await NextFrame();
    // Asked again, since the wait may have ended by timeout.
    if (AdManager::instance->IsInterstitialAvailable()) {
        AdManager::instance->ShowInterstitial(ident);
        // Keeps the waiting flag raised for two more seconds after showing.
        co_await RealSeconds(2);
    }
    _isWaitingForAdRequest = false;
}

}  // namespace vantrel
