#include "game/missions/MissionManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(MissionManager);

void MissionManager::OnCreate() {
    BecomeInstance(instance, *this);
}

}  // namespace vantrel
