/*
 * Stores the player's result for each mission and sums the stars of a stage, either over all its
 * missions or over one type. The overloads without a record load a private copy and pass it on to
 * those that take one.
 */
#include "game/save/missions/SaveMission.h"

#include "engine/data/Fields.h"
#include "game/common/SaturatingAdd.h"
#include "game/missions/data/MissionData.h"
#include "game/world/stages/StageData.h"

namespace vantrel {

REGISTER_TYPE(SaveMission);

namespace {

int SumStars(const Entries<MissionData>& missions, SaveMission& record) {
    int stars = 0;
    // A mission without an entry gets one here and adds its initial 0 stars. This is why the
    // record cannot be const and may grow during a sum.
    for (const auto& mission : missions) stars = SaturatingAdd(stars, record.GetOrCreateMission(mission->ident)->stars);
    return stars;
}

}  // namespace

void SaveMission::Record::Describe(Fields& fields) {
    fields("ident", ident);
    fields("stars", stars);
    fields("position", position);
    fields("bestTime", bestTime);
    fields("justUnlocked", justUnlocked);
    fields("numTries", numTries);
}

bool SaveMission::Record::SetBestTimeIfBetter(float time) {
    // A negative best time means none yet, so the first result is taken. After that only a shorter
    // time counts: 42.5 after 42.5 returns false.
    const bool isBetter = bestTime < 0 || time < bestTime;
    if (isBetter) bestTime = time;
    return isBetter;
}

int SaveMission::GetCollectedStars(const StageData& stage) {
    // The temporary pointer lives until the whole return expression is done, so the reference
    // stays valid during the sum.
    return GetCollectedStars(stage, *Load(PrivateCopy));
}

int SaveMission::GetCollectedStars(const StageData& stage, SaveMission& record) {
    return SumStars(stage.missions, record);
}

int SaveMission::GetCollectedStars(const StageData& stage, MissionType missionType) {
    return GetCollectedStars(stage, missionType, *Load(PrivateCopy));
}

int SaveMission::GetCollectedStars(const StageData& stage, MissionType missionType, SaveMission& record) {
    const auto isOfType = [&](const MissionData& mission) { return mission.config.missionType == missionType; };
    return SumStars(Where(stage.missions, isOfType), record);
}

void SaveMission::Describe(Fields& fields) {
    fields("_missions", _missions);
}

}  // namespace vantrel
