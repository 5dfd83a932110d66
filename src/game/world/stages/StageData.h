#pragma once

#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/common/Lists.h"
#include "game/missions/data/MissionType.h"
#include "game/services/packs/CustomAsset.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

class MissionData;
class SideMissionData;

/// One open driving area. It holds no state: every count is read from the saves when it is asked for.
class StageData : public Asset {
public:
    static constexpr int STARS_PER_MISSION = 3;

    std::string stageName;    ///< The name of its scene.
    bool isAvailable = true;  ///< Off, it is listed as coming soon.
    int unlockLevel = 0;      ///< The stars, of all stages, that it takes.
    LocalizedText localizedName;
    CustomAsset customAsset;
    ContentRef icon;
    ContentRef minimap;  ///< It shows the `mapArea` of the stage's atlas.
    std::shared_ptr<MissionData> sandboxMission;
    Entries<MissionData> missions;
    Entries<SideMissionData> sideMissions;
    std::vector<std::string> xpRewardIdents;

    void Describe(Fields& fields) override;

    /// All that it can give.
    int GetStars() const;
    int GetCollectedStars() const;
    Entries<MissionData> GetMissionsWithType(MissionType type) const;
    Entries<SideMissionData> GetSideMissionsWithType(SideMissionType type) const;
    /// Null when it has none; free roam is not among them.
    std::shared_ptr<MissionData> GetMissionWithIdent(std::string_view ident) const;
    Entries<MissionData> GetJustUnlockedMissions() const;
    Entries<SideMissionData> GetJustUnlockedSideMissions() const;
    int GetNumXPRewardsCollected() const;
};

}  // namespace vantrel
