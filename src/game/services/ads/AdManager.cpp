/*
 * Runs the game's adverts on top of the two format managers. The consent routine has to finish
 * before Initialize, which hands its result to the network once and then starts both managers.
 * From then on CacheLoop loads adverts in the background, one request at a time, guided by the
 * cache flags and by the opened and waiting flags. The listeners set in OnEnable keep those flags
 * current, note times and crash keys, and pass events on with the ident of the last call to show
 * or play.
 */
#include "game/services/ads/AdManager.h"

#include "backends/Backends.h"
#include "backends/consent/ConsentService.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "game/common/Singleton.h"
#include "game/services/ads/AdClients.h"
#include "game/services/ads/AdFormatManagers.h"
#include "game/services/ads/GDPRConsent.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

REGISTER_TYPE(AdManager);

void AdManager::Describe(Fields& fields) {
    fields("interstitialManager", interstitialManager, Required);
    fields("videoRewardManager", videoRewardManager, Required);
    fields("loadingRoot", loadingRoot, Required);
    fields.Method("OnAndroidBackButtonPressed", this, &AdManager::OnAndroidBackButtonPressed);
}

void AdManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void AdManager::OnStart() {
    loadingRoot->SetActive(false);
}

void AdManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdManager::OnEnable() {
    Listen(AdInterstitialManager::onInterstitialAvailable, [] { Log::Info("[AdManager] Interstitial available"); });
    Listen(AdInterstitialManager::onInterstitialNotAvailable,
           [] { Log::Info("[AdManager] Interstitial not available"); });
    Listen(AdInterstitialManager::onInterstitialOpened, [this] {
        Log::Info("[AdManager] Interstitial opened");
        // Lowers the wish to cache, so the loop loads no further interstitial until the flag is
        // raised again.
        _cacheInterstitial = false;
        _isInterstitialOpened = true;
        _isInterstitialWaitingToOpen = false;
        SetCrashKey("Interstitial opened ({0})", _lastInterstitialIdent);
        onInterstitialOpened(_lastInterstitialIdent);
    });
    Listen(AdInterstitialManager::onInterstitialClosed, [this] {
        Log::Info("[AdManager] Interstitial closed");
        _isInterstitialOpened = false;
        // Cleared here as well as on opening, so that a close without an open cannot leave
        // CacheLoop waiting.
        _isInterstitialWaitingToOpen = false;
        // Interstitials are timed from their closing, videos from their start. The elapsed times
        // below differ accordingly.
        _lastInterstitialTimeStamp = Time::Unscaled();
        SetCrashKey("Interstitial closed ({0})", _lastInterstitialIdent);
        onInterstitialClosed(_lastInterstitialIdent);
    });
    Listen(AdVideoRewardManager::onRequestAvailable, [] { Log::Info("[AdManager] Video reward request available"); });
    Listen(AdVideoRewardManager::onRequestNotAvailable,
           [] { Log::Info("[AdManager] Video reward request not available"); });
    Listen(AdVideoRewardManager::onPlayStarted, [this] {
        Log::Info("[AdManager] Video reward started");
        _cacheVideoReward = false;
        _isVideoRewardOpened = true;
        _lastVideoRewardTimeStamp = Time::Unscaled();
        SetCrashKey("Video reward started ({0})", _lastVideoRewardIdent);
        onVideoRewardOpened(_lastVideoRewardIdent);
    });
    // Of the three ways a video can end, only finishing it earns the reward.
    Listen(AdVideoRewardManager::onPlayFinished, [this] { OnVideoClosed("finished", true); });
    Listen(AdVideoRewardManager::onPlayCancelled, [this] { OnVideoClosed("cancelled", false); });
    Listen(AdVideoRewardManager::onPlayError, [this] { OnVideoClosed("error", false); });
    Start(CacheLoop());
}

void AdManager::OnVideoClosed(std::string_view name, bool rewarded) {
    Log::Info("[AdManager] Video reward {}", name);
    _isVideoRewardOpened = false;
    // The name selects the crash text, and any name but the first two gives the error text.
    const std::string step = name == "finished"    ? "Video reward finished ({0})"
                             : name == "cancelled" ? "Video reward cancelled ({0})"
                                                   : "Video reward error ({0})";
    SetCrashKey(step, _lastVideoRewardIdent);
    onVideoRewardClosed(_lastVideoRewardIdent, rewarded);
}

// The format must contain {0}: without it find returns npos and replace throws. "Interstitial
// closed ({0})" with the ident Shop becomes "Interstitial closed (Shop)".
void AdManager::SetCrashKey(std::string_view format, const std::string& ident) const {
    std::string text(format);
    text.replace(text.find("{0}"), 3, ident);
    CrashReportCustomKey::SetCustomKeySafe(CRASH_REPORT_KEY, std::move(text));
}

Routine AdManager::RequestTrackingPermissionRoutine() {
    // Shared with the callback, so the flag stays valid even if the callback comes after this
    // routine is gone.
    const auto isDone = std::make_shared<bool>(false);
    GDPRConsent::GDPRConsentFlow([isDone] {
        Log::Info("[AdManager] GDPR consent done");
        *isDone = true;
    });
    // There is no time limit: the routine goes no further until the consent flow calls back.
    co_await Until([isDone] { return *isDone; });
    // Only a player who agreed, or who need not be asked, is taken to consent.
    _hasTrackingConsent = Backends::Consent().HasConsent();
    Log::Info("[AdManager] Tracking consent: {}", _hasTrackingConsent);
}

void AdManager::Initialize() {
    // Only the first call does anything, so a consent that changes later does not reach the
    // network through here.
    if (std::exchange(_initialized, true)) return;
    AdNetworkHelper::Initialize(_hasTrackingConsent);
    interstitialManager->Initialize();
    videoRewardManager->Initialize();
}

// Stricter than the _initialized flag, which only says that Initialize was called: here both
// clients must report themselves ready.
bool AdManager::IsInitialized() const {
    return interstitialManager && videoRewardManager && interstitialManager->IsInitialized() &&
           videoRewardManager->IsInitialized();
}

bool AdManager::IsInterstitialAvailable() const {
    return interstitialManager && interstitialManager->IsInterstitialAvailable();
}

bool AdManager::ShowInterstitial(const std::string& ident) {
    // Kept even when nothing can be shown, because the opened and closed events carry no ident of
    // their own and take this one.
    _lastInterstitialIdent = ident;
    if (!IsInterstitialAvailable()) return false;
    SetCrashKey("Intestitial will show ({0})", ident);
    const bool shown = interstitialManager->ShowInterstitial();
    // Bridges the gap between this call and the opened event, which the format manager raises in
    // its frame step. Without it CacheLoop would see no advert open and could request another in
    // between.
    _isInterstitialWaitingToOpen = shown;
    _isFirstInterstitialLoaded = _isFirstInterstitialLoaded || shown;
    return shown;
}

bool AdManager::IsVideoRewardAvailable() const {
    return videoRewardManager && videoRewardManager->IsVideoAvailable();
}

void AdManager::PlayVideoReward(const std::string& ident, bool unloadUnusedAssetsBeforePlay) {
    _lastVideoRewardIdent = ident;
    if (!IsVideoRewardAvailable()) return;
    // The availability check comes first, so assets are not released for a video that is not
    // there.
    Start(PlayWhenReleased(ident, unloadUnusedAssetsBeforePlay));
}

// The ident is taken by value, because the routine can outlive the caller's string.
Routine AdManager::PlayWhenReleased(std::string ident, bool unloadUnusedAssetsBeforePlay) {
    if (unloadUnusedAssetsBeforePlay) {
        Assets::ReleaseUnused();
        // Lets a frame pass between the release and the video. Should the video be gone by then,
        // the manager's PlayVideo does nothing.
        co_await NextFrame();
    }
    SetCrashKey("Video reward will play ({0})", ident);
    videoRewardManager->PlayVideo();
}

void AdManager::RequestAndPlayVideoReward(const std::string& ident, float waitingDuration,
                                          bool unloadUnusedAssetsBeforePlay) {
    if (!videoRewardManager || !videoRewardManager->IsInitialized()) return;
    Start(WaitAndPlay(ident, waitingDuration, unloadUnusedAssetsBeforePlay));
}

// The loading screen doubles as the cancel signal. The wait ends when a video is there, when the
// time is up or when the screen has been hidden. With a duration of 5, a video that arrives after
// 2 seconds plays at once; if none arrives by 5, the screen closes and PlayVideoReward only
// records the ident. A video that is already loaded skips the wait.
Routine AdManager::WaitAndPlay(std::string ident, float waitingDuration, bool unloadUnusedAssetsBeforePlay) {
    loadingRoot->SetActive(true);
    if (!IsVideoRewardAvailable()) videoRewardManager->RequestVideo();
    for (float elapsed = 0; elapsed < waitingDuration && !IsVideoRewardAvailable() && loadingRoot->IsActiveSelf();) {
        co_await NextFrame();
        // Counts unscaled time, so a slowed or paused game clock does not stretch the wait.
        elapsed += Time::UnscaledDelta();
    }
    // Has to be tested before the screen is hidden below, since afterwards a cancelled wait would
    // look like a finished one.
    if (!loadingRoot->IsActiveSelf()) co_return;
    loadingRoot->SetActive(false);
    PlayVideoReward(ident, unloadUnusedAssetsBeforePlay);
}

void AdManager::OnAndroidBackButtonPressed() {
    // Hiding the screen is all it takes: WaitAndPlay notices it and leaves without playing.
    if (loadingRoot->IsActiveSelf()) loadingRoot->SetActive(false);
}

float AdManager::lastInterstitialTimeElapsed() const {
    return Time::Unscaled() - _lastInterstitialTimeStamp;
}

float AdManager::lastVideoRewardTimeElapsed() const {
    return Time::Unscaled() - _lastVideoRewardTimeStamp;
}

// Each pass starts at most one request. It waits for Initialize first, as the managers have no
// working client before that.
Routine AdManager::CacheLoop() {
    co_await Until([this] { return _initialized; });
    co_await Until([this] { return interstitialManager->IsInitialized(); });
    co_await Until([this] { return videoRewardManager->IsInitialized(); });
    for (;;) {
        // Nothing is loaded while an advert is open or about to open.
        if (_isInterstitialOpened || _isInterstitialWaitingToOpen || _isVideoRewardOpened) {
            co_await NextFrame();
        } else if (interstitialManager->IsRequestingInterstitial() || videoRewardManager->IsRequestingVideo()) {
            co_await NextFrame();
        } else {
            // An advert that is already loaded fulfils the wish, so its flag is lowered before the
            // choice below.
            if (interstitialManager->IsInterstitialAvailable()) _cacheInterstitial = false;
            if (videoRewardManager->IsVideoAvailable()) _cacheVideoReward = false;
            // Interstitials come first. A video is requested only once the interstitial flag is
            // down, so while interstitials fail to load they are tried again and the video waits.
            if (_cacheInterstitial) {
                interstitialManager->RequestInterstitial("Interstitial");
                // Spaces the requests out, so a load that fails at once is not repeated every
                // frame.
                co_await RealSeconds(5);
            } else if (_cacheVideoReward) {
                videoRewardManager->RequestVideo();
                co_await RealSeconds(5);
            } else {
                co_await RealSeconds(1);
            }
        }
    }
}

}  // namespace vantrel
