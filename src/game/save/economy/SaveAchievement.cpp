/*
 * Stores achievements and lifetime statistics, and counts awarded skills by type and then by
 * level. AddSkillScore raises one of these counters, and the total of a skill is summed from its
 * levels on request instead of being stored.
 */
#include "game/save/economy/SaveAchievement.h"

#include "engine/data/Fields.h"
#include "game/common/SaturatingAdd.h"
#include "game/driving/skills/CarSkillScore.h"

namespace vantrel {

REGISTER_TYPE(SaveAchievement);

void SaveAchievement::Record::Describe(Fields& fields) {
    fields("ident", ident);
    fields("isCompleted", isCompleted);
    fields("isRewarded", isRewarded);
}

void SaveAchievement::SkillScore::Describe(Fields& fields) {
    fields("type", type);
    fields("levelsCount", levelsCount);
}

void SaveAchievement::SkillScore::AddLevelCount(CarSkillLevel level, int count) {
    int& sum = levelsCount[level];
    // The sum is written through the reference into the map, and stays at the limit of int when it
    // would overflow.
    sum = SaturatingAdd(sum, count);
}

int SaveAchievement::SkillScore::GetTotalCount() const {
    int total = 0;
    for (const auto& [level, count] : levelsCount) total = SaturatingAdd(total, count);
    return total;
}

void SaveAchievement::Describe(Fields& fields) {
    fields("_achievements", _achievements);
    fields("_skillScores", _skillScores);
    fields("collectedStageCoins", collectedStageCoins);
    fields("maxDriftDistanceUnits", maxDriftDistanceUnits);
    fields("driftDistanceAccumUnits", driftDistanceAccumUnits);
    fields("maxJumpDistanceUnits", maxJumpDistanceUnits);
    fields("jumpDistanceAccumUnits", jumpDistanceAccumUnits);
    fields("nearMissAccum", nearMissAccum);
    fields("wreckageAccum", wreckageAccum);
    fields("maxSpeedUnitsPerSecond", maxSpeedUnitsPerSecond);
}

void SaveAchievement::AddSkillScore(const CarSkillScore& score) {
    SkillScore& skill = _skillScores[score.type];
    // A fresh entry starts with the type None, so the type is set along with the count.
    skill.type = score.type;
    skill.AddLevelCount(score.level, 1);
}

int SaveAchievement::GetSkillScoreTotalCount(CarSkillType type) const {
    // Find leaves the map unchanged, as a const query must. A skill that was never awarded totals
    // 0.
    const SkillScore* skill = _skillScores.Find(type);
    return skill ? skill->GetTotalCount() : 0;
}

}  // namespace vantrel
