#pragma once

#include <vector>

#include "game/save/ISave.h"

namespace vantrel {

class SavePlayerLevel : public SingleSave<SavePlayerLevel> {
public:
    static constexpr std::string_view GROUP = "PlayerLevel";

    int playerLevelIndex = 0;
    int playerLevelXP = 0;                           ///< Within the current level.
    int playerLevelXPPending = 0;                    ///< Earned, but not yet turned into progress.
    int playerLevelXPAccum = 0;                      ///< All that has been turned into progress.
    std::vector<std::string> stageXPRewardedIdents;  ///< The pick-ups that have been taken.

    void Describe(Fields& fields) override;

    bool IsStageXPRewarded(std::string_view ident) const;
    void SetStageXPRewarded(std::string_view ident);
};

}  // namespace vantrel
