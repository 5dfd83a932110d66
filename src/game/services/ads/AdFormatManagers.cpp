/*
 * Puts the advert network's clients behind two components. A client's callback only sets a flag,
 * and the manager's OnFrame turns the flag into a static event, so listeners run in the frame step
 * and not inside the callback. Until a manager's Initialize has been called and its client reports
 * itself ready, queries answer false and requests do nothing. Each interstitial manager has its
 * own client, whereas the video managers share one that serves the latest of them to be
 * initialized.
 */
#include "game/services/ads/AdFormatManagers.h"

#include "game/services/ads/AdNetworkClients.h"

namespace vantrel {

REGISTER_TYPE(AdInterstitialManager);
REGISTER_TYPE(AdVideoRewardManager);

namespace {

// The flag is cleared before the event runs, so a callback that sets it again during the event is
// kept for the next frame. Several callbacks between two frames raise one event.
void Raise(bool& flag, Event<>& event) {
    if (std::exchange(flag, false)) event();
}

}  // namespace

// Defined here because the header only declares the client type, and deleting it through the
// unique_ptr needs the complete type.
AdInterstitialManager::~AdInterstitialManager() = default;

void AdInterstitialManager::Initialize() {
    if (_client) return;
    _client = std::make_unique<AdInterstitialClientNetwork>();
    // The callbacks are in place before the client is initialized, so nothing it reports while
    // starting is lost.
    _client->OnInterstitialAvailable = [this] { _onInterstitialAvailable = true; };
    _client->OnInterstitialNotAvailable = [this] { _onInterstitialNotAvailable = true; };
    _client->OnInterstitialOpened = [this] { _onInterstitialOpened = true; };
    _client->OnInterstitialClosed = [this] { _onInterstitialClosed = true; };
    _client->Initialize();
}

bool AdInterstitialManager::IsInitialized() const {
    return _client && _client->IsInitialized();
}

bool AdInterstitialManager::IsInterstitialAvailable() const {
    return IsInitialized() && _client->IsInterstitialAvailable();
}

bool AdInterstitialManager::IsRequestingInterstitial() const {
    return IsInitialized() && _client->IsRequestingInterstitial();
}

void AdInterstitialManager::RequestInterstitial(const std::string& placementId) {
    if (!IsInitialized()) return;
    // The placement is only remembered. The client's request takes none.
    _placementId = placementId;
    if (!_client->IsInterstitialAvailable()) _client->RequestInterstitial();
}

bool AdInterstitialManager::ShowInterstitial() {
    return IsInterstitialAvailable() && _client->ShowInterstitial();
}

void AdInterstitialManager::OnFrame() {
    if (!IsInitialized()) return;
    // The order is fixed, whichever callback came first. If opened and closed both arrive between
    // two frames, closed is raised last and listeners end up with the advert closed.
    Raise(_onInterstitialAvailable, onInterstitialAvailable);
    Raise(_onInterstitialNotAvailable, onInterstitialNotAvailable);
    Raise(_onInterstitialOpened, onInterstitialOpened);
    Raise(_onInterstitialClosed, onInterstitialClosed);
}

void AdVideoRewardManager::Initialize() {
    // The client outlives the manager, so its callbacks reach whichever manager came last.
    _listener = *this;
    if (_client) return;
    _client = std::make_unique<AdVideoRewardClientNetwork>();
    // Makes a callback that holds no manager but looks up the listener when it is called. With no
    // listener the report is dropped.
    const auto latch = [](bool AdVideoRewardManager::* flag) {
        return [flag] {
            if (_listener) (*_listener).*flag = true;
        };
    };
    _client->OnVideoRequestAvailable = latch(&AdVideoRewardManager::_onVideoRequestAvailable);
    _client->OnVideoRequestNotAvailable = latch(&AdVideoRewardManager::_onVideoRequestNotAvailable);
    _client->OnVideoPlayStarted = latch(&AdVideoRewardManager::_onVideoPlayStarted);
    _client->OnVideoPlayFinished = latch(&AdVideoRewardManager::_onVideoPlayFinished);
    _client->OnVideoPlayCancelled = latch(&AdVideoRewardManager::_onVideoPlayCancelled);
    _client->OnVideoPlayError = latch(&AdVideoRewardManager::_onVideoPlayError);
    _client->Initialize();
}

bool AdVideoRewardManager::IsInitialized() const {
    // Only the current listener counts as initialized. An older copy therefore answers false,
    // requests nothing and raises no events, which keeps the shared client in one hand.
    return _client && _listener == this && _client->IsInitialized();
}

bool AdVideoRewardManager::IsVideoAvailable() const {
    return IsInitialized() && _client->IsVideoAvailable();
}

bool AdVideoRewardManager::IsRequestingVideo() const {
    return IsInitialized() && _client->IsRequestingVideo();
}

bool AdVideoRewardManager::IsPlayingVideo() const {
    return IsInitialized() && _client->IsPlayingVideo();
}

void AdVideoRewardManager::RequestVideo() {
    // Asks for nothing while a video is playing or one is already loaded.
    if (IsInitialized() && !_client->IsPlayingVideo() && !_client->IsVideoAvailable()) _client->RequestVideo();
}

void AdVideoRewardManager::PlayVideo() {
    if (IsVideoAvailable()) _client->PlayVideo();
}

void AdVideoRewardManager::OnFrame() {
    if (!IsInitialized()) return;
    Raise(_onVideoRequestAvailable, onRequestAvailable);
    Raise(_onVideoRequestNotAvailable, onRequestNotAvailable);
    // Started goes before the outcomes, so a video that starts and ends between two frames is
    // still reported in that order.
    Raise(_onVideoPlayStarted, onPlayStarted);
    Raise(_onVideoPlayFinished, onPlayFinished);
    Raise(_onVideoPlayCancelled, onPlayCancelled);
    Raise(_onVideoPlayError, onPlayError);
}

void AdVideoRewardManager::OnDestroy() {
    // A copy destroyed after a newer one took over must not cut that one off. The shared client
    // stays for the next manager.
    if (_listener == this) _listener = nullptr;
}

}  // namespace vantrel
