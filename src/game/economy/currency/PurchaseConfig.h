#pragma once

#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

/// What it takes to own a car or a part. A condition of 0 is no condition.
struct PurchaseConfig {
    int unlockWithStars = 0;
    int unlockWithPlayerLevel = 0;
    int unlockWithDailyRewardStreak = 0;  ///< Completed streaks.
    CurrencyValue price;

    void Describe(Fields& fields);

    bool HasNoRestrictions() const;
    bool IsFree() const { return price.IsZero() && HasNoRestrictions(); }
};

}  // namespace vantrel
