/*
 * Starts the advert network once and runs two clients over it, one for interstitials and one for
 * rewarded videos. Each client holds at most one advert and takes it round the same cycle: a
 * request loads it, its handlers are attached, it is shown, and closing or failing to open
 * destroys it and leaves room for the next request. Results do not come back from the calls but
 * arrive later through the callbacks, which pass them on to the base class's notifications.
 * Initialize on a client must come before its first request, because it reads the unit to load.
 */
#include "game/services/ads/AdNetworkClients.h"

#include "backends/Backends.h"
#include "engine/core/Log.h"

namespace vantrel {

using Format = AdNetwork::Format;

// The first call wins and later ones return at once, so consent has to be settled before it. The
// flags are set ahead of the network's own start, and the started mark is kept even if that start
// fails.
void AdNetworkHelper::Initialize(bool hasConsent) {
    if (std::exchange(_isStarted, true)) return;
    Log::Info("[AdNetworkHelper] Initialize");
    AdNetwork& network = Backends::Adverts();
    network.SetConsentFlag("gdpr.consent", hasConsent);
    network.SetConsentFlag("privacy.consent", hasConsent);
    network.SetConsentFlag("user.consent", hasConsent);
    network.SetConsentFlag("user.doNotSell", true);
    network.SetConsentFlag("ccpa.consent", hasConsent);
    network.SetConsentFlag("gdpr.status", hasConsent);
    network.Initialize().Then([](const Answer<std::string>& answer) {
        if (!answer.Error().empty()) return Log::Error("[AdNetworkHelper] Initialization failed: {}", answer.Error());
        Log::Info("[AdNetworkHelper] Initialized with result: {}", answer.Get());
        // Reached on success alone; after an error the flag is left as it was.
        _initialized = true;
    });
}

void AdInterstitialClientNetwork::Initialize() {
    _adUnitId = Backends::Settings().interstitialUnit;
}

// Does nothing while an advert is held or a load is under way, so repeated requests cannot start a
// second load.
void AdInterstitialClientNetwork::RequestInterstitial() {
    if (_interstitialAd || _isLoading) return;
    if (_adUnitId.empty()) {
        // A build without an interstitial unit shows none.
        Log::Info("[AdInterstitialClientNetwork] There is no interstitial unit");
        return OnInterstitialNotAvailable();
    }
    _isLoading = true;
    // The answer may come after this client is gone. The lambda shares ownership of the flag,
    // which therefore outlives the client and is checked before any member is touched.
    Backends::Adverts().Load(Format::Interstitial, _adUnitId).Then([this, alive = _isAlive](const auto& answer) {
        if (!*alive) return;
        _isLoading = false;
        // An answer without an error but also without an advert counts as a failure. The loading
        // mark is already cleared, so a later request can try again.
        if (!answer.Error().empty() || !answer.Get()) {
            Log::Error("[AdInterstitialClientNetwork] interstitial ad failed to load an ad with error : {}",
                       answer.Error());
            return OnInterstitialNotAvailable();
        }
        _interstitialAd = answer.Get();
        // Handlers go on before the advert is announced, since whoever hears of it may show it
        // straight away.
        Attach(*_interstitialAd);
        Log::Info("[AdInterstitialClientNetwork] Interstitial ad loaded with response: {}",
                  _interstitialAd->ResponseInfo());
        OnInterstitialAvailable();
    });
}

// True means that the network was asked to show the advert. Whether it opened is told later, by
// the opened or the failed handler.
bool AdInterstitialClientNetwork::ShowInterstitial() {
    if (!IsInterstitialAvailable()) {
        Log::Error("[AdInterstitialClientNetwork] Interstitial ad is not ready yet.");
        return false;
    }
    Log::Info("[AdInterstitialClientNetwork] Showing interstitial ad.");
    _interstitialAd->Show();
    return true;
}

void AdInterstitialClientNetwork::Attach(AdNetwork::Advert& advert) {
    advert.onPaid = [](int64_t micros, const std::string& currency) {
        Log::Info("Interstitial ad paid {} {}.", micros, currency);
    };
    advert.onImpression = [] { Log::Info("Interstitial ad recorded an impression."); };
    advert.onClick = [] { Log::Info("Interstitial ad was clicked."); };
    advert.onOpened = [this] {
        Log::Info("Interstitial ad full screen content opened.");
        OnInterstitialOpened();
    };
    advert.onClosed = [this] {
        Log::Info("Interstitial ad full screen content closed.");
        // The close is announced while the advert is still held, so a request made from inside
        // that notification returns early; a new load can start after Forget.
        OnInterstitialClosed();
        Forget();
    };
    advert.onFailedToOpen = [this](const std::string& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : {}", error);
        // A failure to open counts as a close, so that nobody waits for one.
        OnInterstitialClosed();
        Forget();
    };
}

// Empties the member before destroying the advert, so a second call finds nothing to destroy.
void AdInterstitialClientNetwork::Forget() {
    if (const std::shared_ptr<AdNetwork::Advert> advert = std::exchange(_interstitialAd, nullptr)) advert->Destroy();
}

void AdVideoRewardClientNetwork::Initialize() {
    _adUnitId = Backends::Settings().videoUnit;
}

void AdVideoRewardClientNetwork::RequestVideo() {
    if (_rewardedAd || _isLoading) return;
    _isLoading = true;
    Log::Info("Loading the rewarded ad.");
    Backends::Adverts().Load(Format::Rewarded, _adUnitId).Then([this, alive = _isAlive](const auto& answer) {
        if (!*alive) return;
        _isLoading = false;
        if (!answer.Error().empty() || !answer.Get()) {
            Log::Error("Rewarded ad failed to load an ad with error : {}", answer.Error());
            return OnVideoRequestNotAvailable();
        }
        _rewardedAd = answer.Get();
        Attach(*_rewardedAd);
        Log::Info("Rewarded ad loaded with response : {}", _rewardedAd->ResponseInfo());
        OnVideoRequestAvailable();
    });
}

void AdVideoRewardClientNetwork::PlayVideo() {
    if (!IsVideoAvailable()) return;
    // Each play starts as not completed; the reward handler below is what changes that before the
    // close is judged.
    _videoCompleted = false;
    _rewardedAd->onRewarded = [this](const std::string& type, int amount) {
        Log::Info("Rewarded ad rewarded the user. Type: {}, amount: {}", type, amount);
        _videoCompleted = true;
    };
    _rewardedAd->Show();
}

void AdVideoRewardClientNetwork::Attach(AdNetwork::Advert& advert) {
    advert.onPaid = [](int64_t micros, const std::string& currency) {
        Log::Info("Rewarded ad paid {} {}.", micros, currency);
    };
    advert.onImpression = [] { Log::Info("Rewarded ad recorded an impression."); };
    advert.onClick = [] { Log::Info("Rewarded ad was clicked."); };
    advert.onOpened = [this] {
        Log::Info("Rewarded ad full screen content opened.");
        _isPlaying = true;
        OnVideoPlayStarted();
    };
    // The reward and the close are separate events, and the close decides the outcome. Reward then
    // close gives finished; a close with no reward before it gives cancelled.
    advert.onClosed = [this] {
        _isPlaying = false;
        if (_videoCompleted) {
            OnVideoPlayFinished();
        } else {
            OnVideoPlayCancelled();
        }
        Log::Info("Rewarded ad full screen content closed.");
        Forget();
    };
    advert.onFailedToOpen = [this](const std::string& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
        _isPlaying = false;
        // A video that never opened is reported as an error, apart from finished and cancelled.
        OnVideoPlayError();
        Forget();
    };
}

void AdVideoRewardClientNetwork::Forget() {
    if (const std::shared_ptr<AdNetwork::Advert> advert = std::exchange(_rewardedAd, nullptr)) advert->Destroy();
}

}  // namespace vantrel
