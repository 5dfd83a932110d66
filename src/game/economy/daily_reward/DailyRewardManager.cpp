/*
 * Gives one prize per waiting period from a streak of days, using firstStreak until a streak has
 * been completed and defaultStreak after that. The saved record holds the day, the streak count
 * and the time of the last claim; the getters clamp the first two when reading, so a damaged
 * record still leads to a usable day. A claim grants the prize, then writes the clamped values,
 * the new time and the next day. The checks at creation only log.
 */
#include "game/economy/daily_reward/DailyRewardManager.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/common/Singleton.h"
#include "game/save/SaveCommit.h"
#include "game/save/economy/SaveDailyReward.h"

namespace vantrel {

REGISTER_TYPE(DailyRewardManager);

void DailyRewardStreak::Describe(Fields& fields) {
    fields("prizes", prizes);
}

void DailyRewardManager::Describe(Fields& fields) {
    fields("firstStreak", firstStreak);
    fields("defaultStreak", defaultStreak);
    fields("hoursBetweenRewards", hoursBetweenRewards);
}

void DailyRewardManager::OnCreate() {
    if (!BecomeInstance(instance, *this)) return;
    CheckStreaks();
    ReportDamagedRecord();
}

void DailyRewardManager::CheckStreaks() const {
    if (firstStreak.prizes.empty() || defaultStreak.prizes.empty()) {
        Log::Warning("[DailyRewardManager] A streak without prizes gives no daily reward");
    } else if (firstStreak.prizes.size() != defaultStreak.prizes.size()) {
        Log::Warning("[DailyRewardManager] The first streak has {} days and the default streak {}",
                     firstStreak.prizes.size(), defaultStreak.prizes.size());
    }
    for (const DailyRewardStreak* streak : {&firstStreak, &defaultStreak}) {
        for (const RewardPrize& prize : streak->prizes) {
            if (prize.rewardType != RewardPrize::RewardType::Car) continue;
            if (CarInventory::instance().bodyworks->GetBodyworkByIdent(prize.carIdent)) continue;
            Log::Warning(
                "[DailyRewardManager] The car {} of a daily prize is not in the catalogue, and its day "
                "cannot be claimed",
                prize.carIdent);
        }
    }
}

// Only reports; the saved values stay until the next successful claim overwrites them. With seven
// prizes, a saved day 9 is outside 0 to 6 and is read as day 6. The minimum length of 1 lets day 0
// pass for an empty streak.
void DailyRewardManager::ReportDamagedRecord() const {
    const auto record = SaveDailyReward::Load(ReadOnly);
    if (record->numStreaksCompleted < 0 || record->numStreaksCompleted > 1 || record->currentDayIndex < 0 ||
        record->currentDayIndex >= std::max(GetCurrentStreakLength(), 1)) {
        Log::Warning(
            "[DailyRewardManager] The saved day {} after {} streaks does not fit the streaks, and is read as "
            "day {} after {}",
            record->currentDayIndex, record->numStreaksCompleted, GetCurrentDayIndex(), GetNumStreaksCompleted());
    }
}

int DailyRewardManager::GetNumStreaksCompleted() {
    // Works as a flag: 0 for the first streak, 1 for any later one. A saved 5 is read as 1.
    return Clamp(SaveDailyReward::Load(ReadOnly)->numStreaksCompleted, 0, 1);
}

const DailyRewardStreak& DailyRewardManager::GetCurrentStreak() const {
    return GetNumStreaksCompleted() != 0 ? defaultStreak : firstStreak;
}

int DailyRewardManager::GetCurrentDayIndex() const {
    // An empty streak would give an upper bound of -1, so the bound is raised to 0.
    return Clamp(SaveDailyReward::Load(ReadOnly)->currentDayIndex, 0, std::max(GetCurrentStreakLength() - 1, 0));
}

const RewardPrize* DailyRewardManager::GetRewardForDayIndex(int dayIndex) const {
    const std::vector<RewardPrize>& prizes = GetAllCurrentStreakPrizes();
    // Null for a day outside the streak, which includes every day of an empty one. The pointer
    // leads into the streak's own list and holds only while that list is unchanged.
    return dayIndex >= 0 && dayIndex < static_cast<int>(prizes.size()) ? &prizes[dayIndex] : nullptr;
}

bool DailyRewardManager::IsRewardAvailable() const {
    const std::optional<DateTime> claimed = SaveDailyReward::Load(ReadOnly)->GetLastRewardClaimedTime();
    // With no claim time the reward is open at once. With 20 hours between rewards, a claim at
    // 08:00 opens the next at 04:00 the day after. A clock put back before the claim gives
    // negative hours, so the reward stays closed.
    return !claimed || (Time::LocalNow() - *claimed).TotalHours() >= hoursBetweenRewards;
}

Duration DailyRewardManager::GetTimeUntilNextReward() const {
    const std::optional<DateTime> claimed = SaveDailyReward::Load(ReadOnly)->GetLastRewardClaimedTime();
    if (!claimed) return {};
    // Zero once the wait is over, rather than a negative time.
    return std::max(*claimed + Duration::FromHours(hoursBetweenRewards) - Time::LocalNow(), Duration{});
}

const RewardPrize* DailyRewardManager::ClaimRewardAndGet() {
    if (!IsRewardAvailable()) return nullptr;
    const RewardPrize* prize = GetCurrentReward();
    // The prize and the day it moves the streak on to are saved as one.
    const SaveTogether claim;
    // A prize that cannot be granted keeps its day, so that it is not lost once the catalogue has its car again.
    if (!prize || !prize->ConsumeReward("daily_reward")) return nullptr;

    // Both are read before the record changes, so they describe the streak and day just claimed.
    const int streakLength = GetCurrentStreakLength();
    const int dayIndex = GetCurrentDayIndex();
    const std::shared_ptr<SaveDailyReward> record = SaveDailyReward::Load(PrivateCopy);
    // The clamped values replace the saved ones first, so that AdvanceDay moves on from a day
    // within the streak.
    record->numStreaksCompleted = GetNumStreaksCompleted();
    record->currentDayIndex = dayIndex;
    record->SetLastRewardClaimedTimeToNow();
    record->AdvanceDay(streakLength, static_cast<int>(defaultStreak.prizes.size()));
    record->Save();
    return prize;
}

bool DailyRewardManager::ClaimReward() {
    if (!ClaimRewardAndGet()) return false;
    // Raised after ClaimRewardAndGet has returned and its SaveTogether has ended, so listeners
    // find the new day in the save. Calling ClaimRewardAndGet directly raises no event.
    onRewardClaimed();
    return true;
}

}  // namespace vantrel
