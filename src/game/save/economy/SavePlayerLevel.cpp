/*
 * Stores the player's level and experience, and remembers which pick-ups in the stages have
 * already paid out.
 */
#include "game/save/economy/SavePlayerLevel.h"

#include "engine/data/Fields.h"
#include "game/common/Lists.h"

namespace vantrel {

REGISTER_TYPE(SavePlayerLevel);

void SavePlayerLevel::Describe(Fields& fields) {
    fields("playerLevelIndex", playerLevelIndex);
    fields("playerLevelXP", playerLevelXP);
    fields("playerLevelXPPending", playerLevelXPPending);
    fields("playerLevelXPAccum", playerLevelXPAccum);
    fields("stageXPRewardedIdents", stageXPRewardedIdents);
}

bool SavePlayerLevel::IsStageXPRewarded(std::string_view ident) const {
    return Contains(stageXPRewardedIdents, ident);
}

void SavePlayerLevel::SetStageXPRewarded(std::string_view ident) {
    // The vector serves as a set: the test keeps each ident in it once, however often the same
    // pick-up is reported.
    if (!IsStageXPRewarded(ident)) stageXPRewardedIdents.emplace_back(ident);
}

}  // namespace vantrel
