/*
 * Reads the conditions and the price of a purchase from data fields, and tests the three
 * conditions alone: the price plays no part in HasNoRestrictions.
 */
#include "game/economy/currency/PurchaseConfig.h"

#include "engine/data/Fields.h"

namespace vantrel {

void PurchaseConfig::Describe(Fields& fields) {
    fields("unlockWithStars", unlockWithStars);
    fields("unlockWithPlayerLevel", unlockWithPlayerLevel);
    fields("unlockWithDailyRewardStreak", unlockWithDailyRewardStreak);
    fields("price", price);
}

bool PurchaseConfig::HasNoRestrictions() const {
    return unlockWithStars == 0 && unlockWithPlayerLevel == 0 && unlockWithDailyRewardStreak == 0;
}

}  // namespace vantrel
