#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/save/ISave.h"

namespace vantrel {

/// Where the player stands in the streak of daily login rewards.
class SaveDailyReward : public SingleSave<SaveDailyReward> {
public:
    static constexpr std::string_view GROUP = "DailyReward";

    int currentDayIndex = 0;                  ///< The day that is claimed next.
    int numStreaksCompleted = 0;              ///< Stops at 1: every later streak is the default one.
    int64_t lastRewardClaimedTimestamp = -1;  ///< Ticks of the local calendar; -1 for never.

    void Describe(Fields& fields) override;

    std::optional<DateTime> GetLastRewardClaimedTime() const;
    void SetLastRewardClaimedTimeToNow();
    void AdvanceDay(int currentStreakLength, int defaultStreakLength);
};

}  // namespace vantrel
