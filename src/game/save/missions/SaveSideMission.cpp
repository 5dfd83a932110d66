/*
 * Stores the player's result for each side mission and sums the stars of a stage, over all its
 * side missions or over one type. Both ways end in SumStars, which works on the record it is
 * given.
 */
#include "game/save/missions/SaveSideMission.h"

#include "engine/data/Fields.h"
#include "game/common/SaturatingAdd.h"
#include "game/world/side_missions/SideMissionData.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(SaveSideMission);

namespace {

int SumStars(const Entries<SideMissionData>& missions, SaveSideMission& record) {
    int stars = 0;
    // A side mission without an entry gets one here with 0 stars. ExistsSideMission can therefore
    // turn true for this record merely because its stars were summed.
    for (const auto& mission : missions)
        stars = SaturatingAdd(stars, record.GetOrCreateSideMission(mission->ident)->stars);
    return stars;
}

}  // namespace

void SaveSideMission::Record::Describe(Fields& fields) {
    fields("ident", ident);
    fields("stars", stars);
    fields("bestScore", bestScore);
    fields("justUnlocked", justUnlocked);
    fields("numTries", numTries);
}

void SaveSideMission::Record::SetBestScoreIfBetter(float score, bool largerIsBetter) {
    // The caller states which direction wins: 200 replaces 180 when larger is better, and 180
    // replaces 200 when it is not. A negative best score means none, so any first score is taken.
    if (bestScore < 0 || (largerIsBetter ? score > bestScore : score < bestScore)) bestScore = score;
}

int SaveSideMission::GetCollectedStars(const StageData& stage) {
    return GetCollectedStars(stage, *Load(PrivateCopy));
}

int SaveSideMission::GetCollectedStars(const StageData& stage, SaveSideMission& record) {
    return SumStars(stage.sideMissions, record);
}

int SaveSideMission::GetCollectedStars(const StageData& stage, SideMissionType type) {
    return GetCollectedStars(stage, type, *Load(PrivateCopy));
}

int SaveSideMission::GetCollectedStars(const StageData& stage, SideMissionType type, SaveSideMission& record) {
    const auto isOfType = [&](const SideMissionData& mission) { return mission.type == type; };
    return SumStars(Where(stage.sideMissions, isOfType), record);
}

void SaveSideMission::Describe(Fields& fields) {
    fields("_sideMissions", _sideMissions);
}

}  // namespace vantrel
