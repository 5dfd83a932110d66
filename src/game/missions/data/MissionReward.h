#pragma once

#include <optional>

#include "game/economy/rewards/Reward.h"

namespace vantrel {

/// One tier of a mission's rewards, or what a finish has earned.
struct MissionReward {
    /// What the last finish reached, with what it paid as its `reward`. Empty when it reached no tier.
    static std::optional<MissionReward> lastMissionReward;

    int position =
        1;           ///< The finishing position that it pays for, or the tier's rank. Tiers count from 1 without gaps.
    int score = 0;   ///< The least that reaches it.
    float time = 0;  ///< The most seconds that reach it; 0 for the tier of a run that is slower than all others.
    int stars = 0;
    int previousStars = 0;    ///< Only in `lastMissionReward`.
    bool isBestTime = false;  ///< Likewise.
    Reward reward;

    /// Pays the player for the mission that has just been finished, and saves the result.
    static void PerformCurrentMissionReward();
    /// The rewards of the tiers that this run has reached and no saved one had.
    static Reward GetCurrentMissionAccumReward();

    void Describe(Fields& fields);
};

}  // namespace vantrel
