#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Object.h"
#include "game/economy/rewards/Reward.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

/// What one star takes and pays.
struct SideMissionReward {
    float target = 0;  ///< Km/h at a radar, seconds in a looping, and otherwise metres.
    int stars = 1;
    Reward reward;

    void Describe(Fields& fields);
};

/// One side mission of a stage. It is shared and never changes: the player's progress is in `SaveSideMission`.
class SideMissionData : public Asset {
public:
    std::string ident;  ///< Its key in `SaveSideMission`.
    SideMissionType type = SideMissionType::None;
    std::vector<SideMissionReward> rewards;
    std::shared_ptr<SideMissionData> sideMissionRequiredToUnlock;

    void Describe(Fields& fields) override;

    /// The hardest tier that the score meets. These two give null when none fits.
    const SideMissionReward* GetRewardWithTarget(float score, bool largerIsBetter) const;
    const SideMissionReward* GetRewardWithStars(int stars) const;
    /// Both ends count.
    Reward GetAccumRewardWithStars(int fromStars, int toStars) const;

    /// The side mission before it has a score, with or without a star.
    bool IsUnlocked() const;
    bool IsJustUnlocked() const;
};

}  // namespace vantrel
