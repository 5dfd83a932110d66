/*
 * Gives the current mission's data to the three blocks each time the loading screen enables it,
 * then shows them.
 */
#include "game/app/loading/SceneLoaderMissionInfo.h"

#include "game/missions/CurrentMission.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/panels/MissionInfo.h"

namespace vantrel {

REGISTER_TYPE(SceneLoaderMissionInfo);

void SceneLoaderMissionInfo::Describe(Fields& fields) {
    fields("root", root, Required);
    fields("infoBasic", infoBasic, Required);
    fields("infoOpponents", infoOpponents, Required);
    fields("infoRewards", infoRewards, Required);
}

void SceneLoaderMissionInfo::OnEnable() {
    const std::shared_ptr<MissionData> data = CurrentMission::Data();
    // Without a mission the root stays hidden.
    if (!data) return;
    // Filled in before the root is activated, so the blocks have their data when they appear.
    infoBasic->data = infoOpponents->data = infoRewards->data = data;
    infoOpponents->GetNode().SetActive(data->config.HasOpponents());
    root->SetActive(true);
}

}  // namespace vantrel
