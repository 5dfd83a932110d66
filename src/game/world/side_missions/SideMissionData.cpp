/*
 * Looks up a side mission's tiers and asks the save how far the player has come with it. The tier
 * lookups scan `rewards` and return pointers into that vector, so a result is good only while the
 * data lives and its list stays as it is. The unlock queries go through the save, with an `ident`
 * as the key.
 */
#include "game/world/side_missions/SideMissionData.h"

#include "engine/data/Fields.h"
#include "game/save/missions/SaveSideMission.h"

namespace vantrel {

REGISTER_TYPE(SideMissionData);

void SideMissionReward::Describe(Fields& fields) {
    fields("target", target);
    fields("stars", stars);
    fields("reward", reward);
}

void SideMissionData::Describe(Fields& fields) {
    fields("ident", ident, Required);
    // In an asset's file "type" names the class.
    fields("kind", type);
    fields("rewards", rewards);
    fields("sideMissionRequiredToUnlock", sideMissionRequiredToUnlock);
}

const SideMissionReward* SideMissionData::GetRewardWithTarget(float score, bool largerIsBetter) const {
    // Negating both sides lets one comparison serve both senses. With lap targets 12, 10 and 8 and
    // a score of 9.5, -12 and -10 are at most -9.5 but -8 is not; -10 is the larger of the two, so
    // the tier of 10 is returned.
    const float sense = largerIsBetter ? 1.f : -1.f;
    const SideMissionReward* reached = nullptr;
    for (const SideMissionReward& tier : rewards) {
        const bool isMet = sense * tier.target <= sense * score;
        if (isMet && (!reached || sense * tier.target > sense * reached->target)) reached = &tier;
    }
    return reached;
}

const SideMissionReward* SideMissionData::GetRewardWithStars(int stars) const {
    const auto tier = std::ranges::find(rewards, stars, &SideMissionReward::stars);
    return tier == rewards.end() ? nullptr : &*tier;
}

Reward SideMissionData::GetAccumRewardWithStars(int fromStars, int toStars) const {
    Reward sum;
    for (int stars = fromStars; stars <= toStars; ++stars) {
        // A star count without a tier adds nothing, and neither does a range whose start lies
        // above its end.
        if (const SideMissionReward* tier = GetRewardWithStars(stars)) sum.AddReward(tier->reward);
    }
    return sum;
}

bool SideMissionData::IsUnlocked() const {
    if (!sideMissionRequiredToUnlock) return true;
    return SaveSideMission::Load(PrivateCopy)
        ->GetOrCreateSideMission(sideMissionRequiredToUnlock->ident)
        ->HasAnyProgress();
}

bool SideMissionData::IsJustUnlocked() const {
    return SaveSideMission::Load(PrivateCopy)->GetOrCreateSideMission(ident)->justUnlocked;
}

}  // namespace vantrel
