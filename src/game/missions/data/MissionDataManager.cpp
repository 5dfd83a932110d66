#include "game/missions/data/MissionDataManager.h"

#include "game/common/Singleton.h"

namespace vantrel {

REGISTER_TYPE(MissionDataManager);

void MissionDataManager::OnCreate() {
    if (BecomeInstance(instance, *this)) GetNode().KeepAcrossScenes();
}

}  // namespace vantrel
