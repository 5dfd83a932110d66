/*
 * Describes a stage's fields and answers questions about its missions. Queries by type or ident
 * look only at the stage's own lists, while those about progress open a save and check the stage's
 * idents or the stage itself against it.
 */
#include "game/world/stages/StageData.h"

#include "engine/data/Fields.h"
#include "game/missions/data/MissionData.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/missions/SaveMission.h"
#include "game/save/missions/SaveSideMission.h"
#include "game/world/side_missions/SideMissionData.h"

namespace vantrel {

REGISTER_TYPE(StageData);

void StageData::Describe(Fields& fields) {
    fields("stageName", stageName);
    fields("isAvailable", isAvailable);
    fields("unlockLevel", unlockLevel);
    fields("localizedName", localizedName);
    fields("customAsset", customAsset);
    fields("icon", icon);
    fields("minimap", minimap);
    fields("sandboxMission", sandboxMission);
    fields("missions", missions);
    fields("sideMissions", sideMissions);
    fields("xpRewardIdents", xpRewardIdents);
}

// Counts missions and side missions alike: 4 and 2 of them give 18 stars. `sandboxMission` is a
// field of its own and adds nothing.
int StageData::GetStars() const {
    return STARS_PER_MISSION * static_cast<int>(missions.size() + sideMissions.size());
}

int StageData::GetCollectedStars() const {
    // Missions and side missions are saved apart, so the total needs both saves.
    return SaveMission::GetCollectedStars(*this) + SaveSideMission::GetCollectedStars(*this);
}

Entries<MissionData> StageData::GetMissionsWithType(MissionType type) const {
    return Where(missions, [&](const MissionData& mission) { return mission.config.missionType == type; });
}

Entries<SideMissionData> StageData::GetSideMissionsWithType(SideMissionType type) const {
    return Where(sideMissions, [&](const SideMissionData& mission) { return mission.type == type; });
}

std::shared_ptr<MissionData> StageData::GetMissionWithIdent(std::string_view ident) const {
    return FindByIdent(missions, ident);
}

Entries<MissionData> StageData::GetJustUnlockedMissions() const {
    // The lookup below is a get-or-create, so the save is opened as a private copy and not
    // read-only as in `GetNumXPRewardsCollected`. It is loaded once for the whole list.
    const auto save = SaveMission::Load(PrivateCopy);
    return Where(missions,
                 [&](const MissionData& mission) { return save->GetOrCreateMission(mission.ident)->justUnlocked; });
}

Entries<SideMissionData> StageData::GetJustUnlockedSideMissions() const {
    // A private copy for the same reason as in `GetJustUnlockedMissions`.
    const auto save = SaveSideMission::Load(PrivateCopy);
    return Where(sideMissions, [&](const SideMissionData& mission) {
        return save->GetOrCreateSideMission(mission.ident)->justUnlocked;
    });
}

int StageData::GetNumXPRewardsCollected() const {
    const auto save = SavePlayerLevel::Load(ReadOnly);
    // Counts the idents listed for this stage, not the rewards in the save, so an ident listed
    // twice counts twice.
    return static_cast<int>(std::ranges::count_if(
        xpRewardIdents, [&](const std::string& ident) { return save->IsStageXPRewarded(ident); }));
}

}  // namespace vantrel
