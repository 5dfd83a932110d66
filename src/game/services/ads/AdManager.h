#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The game has no advert service, so there is never an advert to show.
class AdManager : public Component {
public:
    static inline Ref<AdManager> instance;
    /// With the placement, and whether the player has earned its reward.
    static inline Event<const std::string&, bool> onVideoRewardClosed;

    /// With no adverts there is nothing to consent to.
    Routine RequestTrackingPermission() { co_return; }
    void Initialize();
    /// Whether the attempt to start is over.
    bool IsInitialized() const { return _isInitialized; }

    void RequestInterstitial();
    bool IsInterstitialAvailable() const { return false; }
    /// Whether one was shown.
    bool ShowInterstitial(const std::string& placement);
    bool isInterstitialWaitingToOpen() const { return false; }
    bool isInterstitialOpened() const { return false; }
    /// Without one, screens offer no videos.
    bool HasAdvertService() const { return false; }
    void RequestAndPlayVideoReward(const std::string& placement, float waitingDuration, bool unloadUnusedAssets);

private:
    void OnCreate() override;

    bool _isInitialized = false;
};

}  // namespace vantrel
