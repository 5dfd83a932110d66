#include "game/services/ads/AdManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(AdManager);

void AdManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void AdManager::Initialize() {
    Log::Info("[AdManager] There is no advert service");
    _isInitialized = true;
}

void AdManager::RequestInterstitial() {
    Log::Info("[AdManager] There is no interstitial to load");
}

bool AdManager::ShowInterstitial(const std::string& placement) {
    Log::Info("[AdManager] There is no interstitial for {}", placement);
    return false;
}

void AdManager::RequestAndPlayVideoReward(const std::string& placement, float, bool) {
    Log::Info("[AdManager] There is no video for {}", placement);
}

}  // namespace vantrel
