#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

/// Decides when adverts may be shown, and asks for one to be loaded at the moments of play that come before one is
/// wanted, so that it is ready.
class AdStrategy : public Component {
public:
    static constexpr float INTERSTITIAL_GAP = 60;  ///< Seconds of real time after an interstitial or a video.

    bool cacheAdsAsSoonAsPossible = false;  ///< Asks for both formats every second.

    void Describe(Fields& fields) override;

    static bool CanShowInterstitial();
    static bool CanShowVideoReward();
    static void RequestInterstitialIfNeeded();
    static void RequestVideoRewardIfNeeded();

private:
    void OnEnable() override;
    void OnStart() override { _isInitialized = true; }
    Routine CacheAsSoonAsPossible();

    bool _isInitialized = false;
};

/// Whether the player is in the region where no advert is shown.
class CountryChecker {
public:
    static bool IsUserRussian();

private:
    static inline std::optional<bool> _isRussianCached;
};

}  // namespace vantrel
