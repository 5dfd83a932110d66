/*
 * Takes optional props out of a stage by deactivating the node above them once a mission that bars
 * other missions' markers is initialised.
 */
#include "game/world/scenery/StagePropDisabler.h"

#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace vantrel {

REGISTER_TYPE(StagePropDisabler);

void StagePropDisabler::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this](Mission& mission) {
        if (!mission.IsOtherMissionMarkersAllowed()) GetNode().SetActive(false);
    });
}

}  // namespace vantrel
