#include "game/services/store/IAPManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(IAPManager);

void IAPManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void IAPManager::Initialize() {
    Log::Info("[IAPManager] There is no store");
    _hasFailed = true;
}

}  // namespace vantrel
