/*
 * Holds the rules for when adverts are allowed and turns moments of play into requests to load
 * one. Requests go to AdManager, where they just raise a flag, so asking repeatedly costs little.
 * Interstitials pass a longer list of conditions than rewarded videos, which are limited by region
 * alone. The listeners are set up on enabling, together with a loop that can ask for both formats
 * every second. The region answer is worked out once and shared by all these paths.
 */
#include "game/services/ads/AdStrategy.h"

#include "backends/Backends.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "game/app/loading/SceneLoader.h"
#include "game/garage/Garage.h"
#include "game/garage/stages/GarageStageSelection.h"
#include "game/missions/MissionManager.h"
#include "game/missions/finish/UIFinishRaceScreenProjector.h"
#include "game/missions/panels/UIMissionPanel.h"
#include "game/missions/panels/UIPause.h"
#include "game/save/economy/SaveDailyMission.h"
#include "game/save/player/SavePlayer.h"
#include "game/services/ads/AdManager.h"
#include "game/world/pick_ups/StageCurrencyReward.h"

namespace vantrel {

REGISTER_TYPE(AdStrategy);

void AdStrategy::Describe(Fields& fields) {
    fields("cacheAdsAsSoonAsPossible", cacheAdsAsSoonAsPossible);
}

// Cheap checks on the manager and the scenes come first, and the player's save is loaded last,
// when nothing else has refused. A true result also guarantees that the manager exists, which
// callers rely on.
bool AdStrategy::CanShowInterstitial() {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || !ads->IsInitialized()) return false;
    if (SceneLoader::instance && SceneLoader::instance->ContainsSplashSceneToLoad()) return false;
    if (SceneLoader::IsSplashSceneLoaded()) return false;
    // The gap must be exceeded: 45 or exactly 60 seconds after an interstitial refuses, 61 passes.
    // The next line applies the same gap after a rewarded video.
    if (!(ads->lastInterstitialTimeElapsed() > INTERSTITIAL_GAP)) return false;
    if (!(ads->lastVideoRewardTimeElapsed() > INTERSTITIAL_GAP)) return false;
    if (CountryChecker::IsUserRussian()) return false;
    return !SavePlayer::Load(ReadOnly)->IsPurchaserUser();
}

bool AdStrategy::CanShowVideoReward() {
    return !CountryChecker::IsUserRussian();
}

void AdStrategy::RequestInterstitialIfNeeded() {
    if (CanShowInterstitial() && !AdManager::instance->IsInterstitialAvailable())
        AdManager::instance->RequestInterstitial();
}

// Unlike interstitials, this does not look at the time gap, purchases or whether the manager is
// initialised, because the player chooses to watch.
void AdStrategy::RequestVideoRewardIfNeeded() {
    if (!AdManager::instance || CountryChecker::IsUserRussian()) return;
    if (!AdManager::instance->IsVideoRewardAvailable()) AdManager::instance->RequestVideoReward();
}

void AdStrategy::OnEnable() {
    Listen(UIPause::onEnabled, &AdStrategy::RequestInterstitialIfNeeded);
    Listen(UIMissionPanel::onMissionPanelShow, &AdStrategy::RequestInterstitialIfNeeded);
    Listen(MissionManager::onMissionFinished, [] { RequestInterstitialIfNeeded(); });
    Listen(MissionManager::onMissionFailed, [] { RequestInterstitialIfNeeded(); });
    Listen(MissionManager::onMissionAborted, [] { RequestInterstitialIfNeeded(); });
    Listen(GarageStageSelection::onEnabled, &AdStrategy::RequestInterstitialIfNeeded);
    Listen(UIFinishRaceScreenProjector::onEnabled, &AdStrategy::RequestVideoRewardIfNeeded);
    Listen(StageCurrencyReward::onRewarded, [] { RequestVideoRewardIfNeeded(); });
    Listen(Garage::onMainMenuStarted, [] {
        // On the main menu a video is fetched only when a finished daily mission still has its
        // reward to collect.
        if (SaveDailyMission::Load(ReadOnly)->HasCompletedButNotRewardedMissions()) RequestVideoRewardIfNeeded();
    });
    Start(CacheAsSoonAsPossible());
}

Routine AdStrategy::CacheAsSoonAsPossible() {
    for (;;) {
        // The loop may run before OnStart, so it waits for that mark. Both flags are read on every
        // round, so switching the option takes effect within about a second.
        if (_isInitialized && cacheAdsAsSoonAsPossible) {
            RequestInterstitialIfNeeded();
            RequestVideoRewardIfNeeded();
        }
        co_await Seconds(1);
    }
}

// The first answer is kept for the life of the process; a later change of region, zone or language
// is not noticed.
bool CountryChecker::IsUserRussian() {
    if (_isRussianCached) return *_isRussianCached;
    const std::string zone = Strings::ToLower(Backends::TimeZone());
    const bool isRussianZone = zone.find("moscow") != std::string::npos ||
                               zone.find("vladivostok") != std::string::npos ||
                               zone.find("samara") != std::string::npos;
    const bool isRussianLanguage = Strings::ToLower(Application::GetPlatform().device.language) == "ru";
    // The region code is enough by itself; otherwise zone and language must agree. With region
    // "DE", zone "Europe/Moscow" and language "ru" the result is true; with language "en" it is
    // false.
    _isRussianCached = Strings::ToUpper(Backends::Region()) == "RU" || (isRussianZone && isRussianLanguage);
    return *_isRussianCached;
}

}  // namespace vantrel
