#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class IAdInterstitialClient;
class IAdVideoRewardClient;

/// Owns the interstitial client, and turns its callbacks into static events in its next frame.
class AdInterstitialManager : public Component {
public:
    static inline Event<> onInterstitialAvailable, onInterstitialNotAvailable, onInterstitialOpened,
        onInterstitialClosed;

    ~AdInterstitialManager() override;

    void Initialize();
    bool IsInitialized() const;
    bool IsInterstitialAvailable() const;
    bool IsRequestingInterstitial() const;
    /// Loads one unless one is there.
    void RequestInterstitial(const std::string& placementId);
    bool ShowInterstitial();

private:
    void OnFrame() override;

    std::unique_ptr<IAdInterstitialClient> _client;
    bool _onInterstitialAvailable = false, _onInterstitialNotAvailable = false, _onInterstitialOpened = false,
         _onInterstitialClosed = false;
    std::string _placementId;
};

/// Owns the rewarded-video client, shared by every copy for the whole run, and turns its callbacks into static events
/// in its next frame.
class AdVideoRewardManager : public Component {
public:
    static inline Event<> onRequestAvailable, onRequestNotAvailable, onPlayStarted, onPlayFinished, onPlayCancelled,
        onPlayError;

    void Initialize();
    bool IsInitialized() const;
    bool IsVideoAvailable() const;
    bool IsRequestingVideo() const;
    bool IsPlayingVideo() const;
    void RequestVideo();
    void PlayVideo();

private:
    void OnFrame() override;
    void OnDestroy() override;

    static inline std::unique_ptr<IAdVideoRewardClient> _client;
    static inline Ref<AdVideoRewardManager> _listener;
    bool _onVideoRequestAvailable = false, _onVideoRequestNotAvailable = false, _onVideoPlayStarted = false,
         _onVideoPlayFinished = false, _onVideoPlayCancelled = false, _onVideoPlayError = false;
};

}  // namespace vantrel
