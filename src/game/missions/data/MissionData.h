#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/data/Object.h"
#include "engine/text/Languages.h"
#include "game/missions/data/MissionConfig.h"
#include "game/missions/data/MissionRequirements.h"
#include "game/missions/data/MissionReward.h"

namespace vantrel {

class StageData;

/// One mission of a stage. It is shared and never changes: the player's progress is in `SaveMission`.
class MissionData : public Asset {
public:
    std::string ident;  ///< Its key in `SaveMission`.
    bool randomMusic = false;
    ContentRef musicClip;
    LocalizedText localization;  ///< The title.
    std::shared_ptr<MissionData> missionRequiredToUnlock;
    std::vector<MissionReward> rewards;
    MissionRequirements requirements;
    MissionConfig config;
    std::vector<ContentRef> carIcons;  ///< One for each of `config.cars`; by default those of their rivals.

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Where it is played. Null when that cannot be loaded.
    std::shared_ptr<StageData> stage() const;

    // Each gives null when no tier fits.
    const MissionReward* GetRewardWithPosition(int position) const;
    const MissionReward* GetRewardWithNumStars(int numStars) const;
    /// The tightest limit that the time meets, or else the tier without one.
    const MissionReward* GetRewardWithTime(float time) const;
    /// The highest score that is reached, or else the tier without one.
    const MissionReward* GetRewardWithScore(int score) const;

    /// The mission before it has been finished, with or without a star.
    bool IsUnlocked() const;
    bool IsJustUnlocked() const;

private:
    ContentRef _stage;  ///< By name only, because the stage owns its missions.
};

}  // namespace vantrel
