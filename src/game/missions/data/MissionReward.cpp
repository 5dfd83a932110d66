/*
 * Turns the player's finish into a reward tier, pays for the tiers that were not paid before, and
 * writes the result to the save. The result is asked of the current mission and the player's car,
 * so both must still exist when the payment is made. What was reached and paid stays in
 * `lastMissionReward` until the next finish replaces or empties it.
 */
#include "game/missions/data/MissionReward.h"

#include "engine/data/Fields.h"
#include "game/driving/CarPhysics.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/data/MissionData.h"
#include "game/missions/data/MissionDataManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/missions/SaveMission.h"
#include "game/services/crash/CrashReportCustomKey.h"
#include "game/world/stages/StageData.h"
#include "game/world/stages/StageInventory.h"

namespace vantrel {
namespace {

MissionResult PlayerResult() {
    const auto result = MissionManager::instance->currentMission->GetResult(*CarPhysics::player);
    return result ? *result : MissionResult();
}

void ReportMissingTier(const MissionData& data, bool isTimeResult, const MissionResult& result) {
    CrashReportCustomKey::SetCustomKeySafe(
        "UIFinishRaceScreenProjector aux",
        fmt::format(
            "set mission reward to null: Time to null({}), isTimeResult({}), Pos({}), progress({}), time({}), data({})",
            Time::Unscaled(), isTimeResult, result.position, result.progress, result.time, data.ident));
}

void MarkDependants(const MissionData& data, SaveMission& save) {
    for (const auto& stage : StageInventory::instance().stages) {
        for (const auto& mission : stage->missions) {
            // Compared by address, so the link must point to the same shared object and not to an
            // equal copy.
            if (mission->missionRequiredToUnlock.get() != &data) continue;
            const auto entry = save.GetOrCreateMission(mission->ident);
            if (!entry->HasAnyProgress()) entry->justUnlocked = true;
        }
    }
}

}  // namespace

std::optional<MissionReward> MissionReward::lastMissionReward;

void MissionReward::PerformCurrentMissionReward() {
    const std::shared_ptr<MissionData> data = MissionDataManager::instance->missionData;
    if (!data) return;

    const MissionResult result = PlayerResult();
    const bool isTimeResult = MissionManager::instance->currentMission->IsTimeResult();
    const MissionReward* tier =
        isTimeResult ? data->GetRewardWithTime(result.time) : data->GetRewardWithPosition(result.position);
    if (!tier) {
        ReportMissingTier(*data, isTimeResult, result);
        // Emptied so that the reward of an earlier run does not pass for this one's.
        lastMissionReward.reset();
        return;
    }

    // The tiers paid and the best position that says which are paid are saved as one.
    const SaveTogether payment;
    // Has to come before `entry->position` is updated below. With the new position already saved,
    // no tier would be better than the saved one and nothing would be paid.
    const Reward paid = GetCurrentMissionAccumReward();
    paid.ConsumeReward("mission_reward");

    const auto save = SaveMission::Load(PrivateCopy);
    const auto entry = save->GetOrCreateMission(data->ident);
    const int previousStars = entry->stars;
    entry->stars = std::max(previousStars, tier->stars);
    // A saved position below 1 means that there is none yet, so the first result is taken as it
    // is. After that the smaller one stays: 3 saved and a finish in place 2 give 2.
    entry->position = entry->position < 1 ? result.position : std::min(entry->position, result.position);
    const bool isBestTime = entry->SetBestTimeIfBetter(result.time);
    if (previousStars == 0 && entry->stars > 0) MarkDependants(*data, *save);
    save->Save();

    // `stars` is what this run reached, which can be less than what is saved: a one-star run after
    // a three-star one gives 1, with `previousStars` at 3.
    lastMissionReward = MissionReward{.position = tier->position,
                                      .stars = tier->stars,
                                      .previousStars = previousStars,
                                      .isBestTime = isBestTime,
                                      .reward = paid};
}

Reward MissionReward::GetCurrentMissionAccumReward() {
    Reward sum;
    const std::shared_ptr<MissionData> data = MissionDataManager::instance->missionData;
    if (!data) return sum;

    const int reached = PlayerResult().position;
    const int best = SaveMission::Load(PrivateCopy)->GetOrCreateMission(data->ident)->position;
    for (int position = 1; const MissionReward* tier = data->GetRewardWithPosition(position); ++position) {
        // With tiers 1 to 3 and nothing saved, finishing second pays tiers 2 and 3. Finishing
        // first later, with 2 saved, pays tier 1 alone, and finishing second again pays nothing.
        if (position >= reached && (best < 1 || position < best)) sum.AddReward(tier->reward);
    }
    return sum;
}

void MissionReward::Describe(Fields& fields) {
    fields("position", position);
    fields("score", score);
    fields("time", time);
    fields("stars", stars);
    fields("reward", reward);
}

}  // namespace vantrel
