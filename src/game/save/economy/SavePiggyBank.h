/*
 * Declares the saved state of the piggy bank, where setting the claim time leaves the fill as it
 * is, so a caller that empties the bank must reset `currentFill` itself.
 */
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/save/ISave.h"

namespace vantrel {

class SavePiggyBank : public SingleSave<SavePiggyBank> {
public:
    static constexpr std::string_view GROUP = "PiggyBank";

    int currentFill = 0;                ///< Coins.
    int64_t lastClaimedTimestamp = -1;  ///< Ticks of the local calendar; -1 for never.
    bool isDoublePiggyBankCapacity = false;

    void Describe(Fields& fields) override;

    std::optional<DateTime> GetLastClaimedTime() const;
    void SetLastClaimedTimeToNow();
};

}  // namespace vantrel
