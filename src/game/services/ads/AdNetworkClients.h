/*
 * Declares the two network clients, which share a design: one advert pointer, one loading mark and
 * one flag that tells late answers whether the client still exists. Availability is worked out
 * from the advert on each call and not stored. Whether the network has started is asked of the
 * shared helper, so both clients give the same answer.
 */
#pragma once

#include "backends/ads/AdNetwork.h"
#include "game/services/ads/AdClients.h"

namespace vantrel {

/// Loads, shows and tracks one interstitial at a time through the backend's advert network.
class AdInterstitialClientNetwork : public IAdInterstitialClient {
public:
    // The flag is lowered first, so that a load answered from now on is dropped; then the held
    // advert is destroyed, as its handlers point to this object.
    ~AdInterstitialClientNetwork() override {
        *_isAlive = false;
        Forget();
    }

    void Initialize() override;
    bool IsInitialized() const override { return AdNetworkHelper::IsInitialized(); }
    // Holding an advert is not enough: the network must also still agree to show it.
    bool IsInterstitialAvailable() const override { return _interstitialAd && _interstitialAd->CanShow(); }
    bool IsRequestingInterstitial() const override { return _isLoading; }
    void RequestInterstitial() override;
    bool ShowInterstitial() override;

private:
    void Attach(AdNetwork::Advert& advert);
    void Forget();

    std::string _adUnitId;
    std::shared_ptr<AdNetwork::Advert> _interstitialAd;
    bool _isLoading = false;
    // Shared with pending load callbacks, which may outlive the client.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Loads and plays one rewarded video at a time through the backend's advert network.
class AdVideoRewardClientNetwork : public IAdVideoRewardClient {
public:
    ~AdVideoRewardClientNetwork() override {
        *_isAlive = false;
        Forget();
    }

    void Initialize() override;
    bool IsInitialized() const override { return AdNetworkHelper::IsInitialized(); }
    bool IsVideoAvailable() const override { return _rewardedAd && _rewardedAd->CanShow(); }
    bool IsRequestingVideo() const override { return _isLoading; }
    bool IsPlayingVideo() const override { return _isPlaying; }
    void RequestVideo() override;
    void PlayVideo() override;

private:
    void Attach(AdNetwork::Advert& advert);
    void Forget();

    // Set by the reward handler and read when the video closes.
    bool _videoCompleted = false;
    bool _isLoading = false;
    // True from the opened event until the close or failure, not from the call to PlayVideo.
    bool _isPlaying = false;
    std::string _adUnitId;
    std::shared_ptr<AdNetwork::Advert> _rewardedAd;
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

}  // namespace vantrel
