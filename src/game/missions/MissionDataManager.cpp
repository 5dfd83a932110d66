/*
 * Registers the component and makes it the shared `instance` when it is created.
 */
#include "game/missions/MissionDataManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(MissionDataManager);

void MissionDataManager::OnCreate() {
    BecomeInstance(instance, *this);
}

}  // namespace vantrel
