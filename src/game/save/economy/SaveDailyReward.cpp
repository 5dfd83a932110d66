/*
 * Tracks the day within the login reward streak and the time of the last claim. Claiming and
 * advancing are separate calls, and neither makes the other.
 */
#include "game/save/economy/SaveDailyReward.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "game/common/SaturatingAdd.h"

namespace vantrel {

REGISTER_TYPE(SaveDailyReward);

void SaveDailyReward::Describe(Fields& fields) {
    fields("currentDayIndex", currentDayIndex);
    fields("numStreaksCompleted", numStreaksCompleted);
    fields("lastRewardClaimedTimestamp", lastRewardClaimedTimestamp);
}

std::optional<DateTime> SaveDailyReward::GetLastRewardClaimedTime() const {
    if (lastRewardClaimedTimestamp < 0) return std::nullopt;
    return DateTime{lastRewardClaimedTimestamp};
}

void SaveDailyReward::SetLastRewardClaimedTimeToNow() {
    lastRewardClaimedTimestamp = Time::LocalNow().ticks;
}

void SaveDailyReward::AdvanceDay(int currentStreakLength, int defaultStreakLength) {
    // Read before the count changes, as it selects the length now and the update at the end.
    const bool isFirstStreak = numStreaksCompleted == 0;
    currentDayIndex = SaturatingAdd(currentDayIndex, 1);
    if (currentDayIndex < (isFirstStreak ? currentStreakLength : defaultStreakLength)) return;
    // With a length of 7, index 6 advances to 7, which is no longer below the length, and wraps to
    // 0.
    currentDayIndex = 0;
    if (isFirstStreak) numStreaksCompleted = 1;
}

}  // namespace vantrel
