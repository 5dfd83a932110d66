/*
 * The component that wins the `instance` slot keeps its node across scenes, and both pointers stay
 * as they are until they are assigned again or cleared.
 */
#include "game/missions/data/MissionDataManager.h"

#include "game/common/Singleton.h"
#include "game/missions/data/MissionData.h"

namespace vantrel {

REGISTER_TYPE(MissionDataManager);

bool MissionDataManager::IsValidMissionData() const {
    return missionData && !missionData->ident.empty();
}

void MissionDataManager::Clear() {
    missionData.reset();
    missionConfig.reset();
}

void MissionDataManager::OnCreate() {
    if (BecomeInstance(instance, *this)) GetNode().KeepAcrossScenes();
}

}  // namespace vantrel
