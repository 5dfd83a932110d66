/*
 * Stores the fill of the piggy bank, its capacity flag and the time of the last claim.
 */
#include "game/save/economy/SavePiggyBank.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SavePiggyBank);

void SavePiggyBank::Describe(Fields& fields) {
    fields("currentFill", currentFill);
    fields("lastClaimedTimestamp", lastClaimedTimestamp);
    fields("isDoublePiggyBankCapacity", isDoublePiggyBankCapacity);
}

std::optional<DateTime> SavePiggyBank::GetLastClaimedTime() const {
    // Any negative timestamp, not just the initial -1, counts as never claimed and gives no time.
    if (lastClaimedTimestamp < 0) return std::nullopt;
    return DateTime{lastClaimedTimestamp};
}

void SavePiggyBank::SetLastClaimedTimeToNow() {
    lastClaimedTimestamp = Time::LocalNow().ticks;
}

}  // namespace vantrel
