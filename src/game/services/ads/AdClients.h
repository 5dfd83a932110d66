#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantrel {

/// An interstitial format of some advert network, as the managers use it.
class IAdInterstitialClient {
public:
    std::function<void()> OnInterstitialAvailable = [] {}, OnInterstitialNotAvailable = [] {},
                          OnInterstitialOpened = [] {}, OnInterstitialClosed = [] {};

    virtual ~IAdInterstitialClient() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRequestingInterstitial() const = 0;
    virtual void RequestInterstitial() = 0;
    /// Whether one was shown.
    virtual bool ShowInterstitial() = 0;
};

/// A rewarded-video format of some advert network.
class IAdVideoRewardClient {
public:
    std::function<void()> OnVideoRequestAvailable = [] {}, OnVideoRequestNotAvailable = [] {},
                          OnVideoPlayStarted = [] {}, OnVideoPlayFinished = [] {}, OnVideoPlayCancelled = [] {},
                          OnVideoPlayError = [] {};

    virtual ~IAdVideoRewardClient() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsVideoAvailable() const = 0;
    virtual bool IsRequestingVideo() const = 0;
    virtual bool IsPlayingVideo() const = 0;
    virtual void RequestVideo() = 0;
    virtual void PlayVideo() = 0;
};

/// Starts the advert network once, and tells the networks that it mediates what the player consented to.
class AdNetworkHelper {
public:
    static void Initialize(bool hasConsent);
    static bool IsInitialized() { return _initialized; }
    static bool IsDevelopment() { return false; }

private:
    static inline bool _initialized = false;
    static inline bool _isStarted = false;
};

}  // namespace vantrel
