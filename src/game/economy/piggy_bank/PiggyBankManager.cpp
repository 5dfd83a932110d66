/*
 * Gives the piggy bank manager its shared instance and base capacity, with two debug actions that
 * each load a private copy of the saved record, change it and save it.
 */
#include "game/economy/piggy_bank/PiggyBankManager.h"

#include "game/common/Singleton.h"
#include "game/save/economy/SavePiggyBank.h"

namespace vantrel {

REGISTER_TYPE(PiggyBankManager);

void PiggyBankManager::Describe(Fields& fields) {
    fields("baseCapacity", baseCapacity);
}

void PiggyBankManager::OnCreate() {
    BecomeInstance(instance, *this);
}

void PiggyBankManager::DEBUG_Fill() {
    const std::shared_ptr<SavePiggyBank> record = SavePiggyBank::Load(PrivateCopy);
    // A base of 500 fills to 500, or to 1000 when the record has the doubled capacity.
    record->currentFill = baseCapacity * (record->isDoublePiggyBankCapacity ? 2 : 1);
    record->Save();
    onFillChanged();
    Log::Info("[PiggyBank] Piggy bank llenado al máximo.");
}

void PiggyBankManager::DEBUG_ResetCooldown() {
    const std::shared_ptr<SavePiggyBank> record = SavePiggyBank::Load(PrivateCopy);
    record->lastClaimedTimestamp = -1;
    record->Save();
    Log::Info("[PiggyBank] Cooldown eliminado.");
}

}  // namespace vantrel
