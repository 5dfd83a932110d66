#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/economy/rewards/Reward.h"

namespace vantrel {

/// The prizes of one streak of daily login rewards, one a day.
struct DailyRewardStreak {
    std::vector<RewardPrize> prizes;

    void Describe(Fields& fields);
};

/// One prize every `hoursBetweenRewards`, from the first streak once and from the default streak ever after. Days
/// count claims, not the calendar, so a day missed neither resets the streak nor skips a prize.
class DailyRewardManager : public Component {
public:
    static inline Ref<DailyRewardManager> instance;
    static inline Event<> onRewardClaimed;

    DailyRewardStreak firstStreak, defaultStreak;
    float hoursBetweenRewards = 24;

    void Describe(Fields& fields) override;

    /// Also without a manager: the lock badges of the garage read it.
    static int GetNumStreaksCompleted();
    /// Within the current streak, whatever was saved.
    int GetCurrentDayIndex() const;
    const DailyRewardStreak& GetCurrentStreak() const;
    const std::vector<RewardPrize>& GetAllCurrentStreakPrizes() const { return GetCurrentStreak().prizes; }
    int GetCurrentStreakLength() const { return static_cast<int>(GetAllCurrentStreakPrizes().size()); }
    /// Null past the end of the streak.
    const RewardPrize* GetRewardForDayIndex(int dayIndex) const;
    const RewardPrize* GetCurrentReward() const { return GetRewardForDayIndex(GetCurrentDayIndex()); }

    bool IsRewardAvailable() const;
    /// Zero once it is available.
    Duration GetTimeUntilNextReward() const;

    bool ClaimReward();
    /// The same without the event. Null when nothing could be claimed.
    const RewardPrize* ClaimRewardAndGet();

private:
    int Order() const override { return -100; }
    void OnCreate() override;
    void CheckStreaks() const;
    void ReportDamagedRecord() const;
};

}  // namespace vantrel
