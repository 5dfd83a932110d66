#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class AdInterstitialManager;
class AdVideoRewardManager;

/// The one door to full-screen adverts: interstitials between scenes, and rewarded videos that the player chooses to
/// watch. Every advert carries the ident of the place that asked for it, into the events and the crash reports.
class AdManager : public Component {
public:
    static constexpr const char* CRASH_REPORT_KEY = "AdManager";

    static inline Ref<AdManager> instance;
    static inline Event<const std::string&> onInterstitialOpened, onInterstitialClosed, onVideoRewardOpened;
    /// With the ident, and whether the player has earned the reward.
    static inline Event<const std::string&, bool> onVideoRewardClosed;

    Ref<AdInterstitialManager> interstitialManager;
    Ref<AdVideoRewardManager> videoRewardManager;
    Ref<Node> loadingRoot;  ///< Shown while a requested video is awaited.

    void Describe(Fields& fields) override;

    /// Asks for consent where it is needed. Start-up waits for it without a limit.
    Routine RequestTrackingPermissionRoutine();
    void Initialize();
    bool IsInitialized() const;

    bool IsInterstitialAvailable() const;
    void RequestInterstitial() { _cacheInterstitial = true; }
    /// Whether one was shown.
    bool ShowInterstitial(const std::string& ident);

    bool IsVideoRewardAvailable() const;
    void RequestVideoReward() { _cacheVideoReward = true; }
    /// Plays the loaded video, if there is one.
    void PlayVideoReward(const std::string& ident, bool unloadUnusedAssetsBeforePlay);
    /// Waits up to `waitingDuration` seconds of unscaled time for a video behind the loading overlay.
    void RequestAndPlayVideoReward(const std::string& ident, float waitingDuration, bool unloadUnusedAssetsBeforePlay);
    /// Ends a wait for a video without playing it.
    void OnAndroidBackButtonPressed();

    const std::string& lastInterstitialIdent() const { return _lastInterstitialIdent; }
    const std::string& lastVideoRewardIdent() const { return _lastVideoRewardIdent; }
    bool isInterstitialOpened() const { return _isInterstitialOpened; }
    bool isInterstitialWaitingToOpen() const { return _isInterstitialWaitingToOpen; }
    bool isVideoRewardOpened() const { return _isVideoRewardOpened; }
    bool isFirstInterstitialLoaded() const { return _isFirstInterstitialLoaded; }
    bool hasTrackingConsent() const { return _hasTrackingConsent; }
    /// Seconds of real time since start-up.
    float lastInterstitialTimeStamp() const { return _lastInterstitialTimeStamp; }
    float lastVideoRewardTimeStamp() const { return _lastVideoRewardTimeStamp; }
    float lastInterstitialTimeElapsed() const;
    float lastVideoRewardTimeElapsed() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    Routine CacheLoop();
    Routine PlayWhenReleased(std::string ident, bool unloadUnusedAssetsBeforePlay);
    Routine WaitAndPlay(std::string ident, float waitingDuration, bool unloadUnusedAssetsBeforePlay);
    void SetCrashKey(std::string_view format, const std::string& ident) const;
    void OnVideoClosed(std::string_view name, bool rewarded);

    std::string _lastInterstitialIdent, _lastVideoRewardIdent;
    bool _isInterstitialOpened = false, _isInterstitialWaitingToOpen = false, _isVideoRewardOpened = false;
    bool _isFirstInterstitialLoaded = false;
    float _lastInterstitialTimeStamp = -1000, _lastVideoRewardTimeStamp = -1000;
    bool _initialized = false;
    bool _cacheInterstitial = false, _cacheVideoReward = false;
    bool _hasTrackingConsent = false;
};

}  // namespace vantrel
