#pragma once

#include "game/driving/skills/CarSkillType.h"
#include "game/save/ISave.h"
#include "game/save/SavedEntries.h"

namespace vantrel {

struct CarSkillScore;

/// The achievements, and the lifetime statistics that they are judged on.
class SaveAchievement : public SingleSave<SaveAchievement> {
public:
    static constexpr std::string_view GROUP = "Achievement";

    struct Record {
        std::string ident;
        bool isCompleted = false;
        bool isRewarded = false;

        void Describe(Fields& fields);
    };

    /// How often one skill has been awarded.
    struct SkillScore {
        CarSkillType type = CarSkillType::None;
        OrderedMap<CarSkillLevel, int> levelsCount;

        void Describe(Fields& fields);

        void AddLevelCount(CarSkillLevel level, int count);
        int GetTotalCount() const;
    };

    int collectedStageCoins = 0;
    float maxDriftDistanceUnits = 0;  ///< Metres, like the other distances.
    float driftDistanceAccumUnits = 0;
    float maxJumpDistanceUnits = 0;
    float jumpDistanceAccumUnits = 0;
    int nearMissAccum = 0;
    int wreckageAccum = 0;
    float maxSpeedUnitsPerSecond = 0;

    void Describe(Fields& fields) override;

    std::shared_ptr<Record> GetOrCreateAchievement(std::string_view ident) {
        return FindOrAddEntry(_achievements, ident);
    }
    /// Null when the achievement has never been written.
    std::shared_ptr<Record> FindAchievement(std::string_view ident) const { return FindEntry(_achievements, ident); }
    void AddSkillScore(const CarSkillScore& score);
    int GetSkillScoreTotalCount(CarSkillType type) const;

private:
    SavedEntries<Record> _achievements;
    OrderedMap<CarSkillType, SkillScore> _skillScores;
};

}  // namespace vantrel
