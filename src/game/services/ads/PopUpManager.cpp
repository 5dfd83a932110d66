#include "game/services/ads/PopUpManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(PopUpManager);

void PopUpManager::OnCreate() {
    BecomeInstance(instance, *this);
}

}  // namespace vantrel
