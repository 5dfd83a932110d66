/*
 * Adds up rewards and hands them out. A `Reward` gathers coins and experience with saturating sums
 * and passes its positive amounts to the currency and level managers. A `RewardPrize` gives the
 * one kind of prize that its type selects, and reports whether that worked.
 */
#include "game/economy/rewards/Reward.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/common/SaturatingAdd.h"
#include "game/economy/currency/CurrencyData.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/level/PlayerLevelManager.h"
#include "game/save/SaveCommit.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

void Reward::Describe(Fields& fields) {
    fields("softCurrency", softCurrency);
    fields("hardCurrency", hardCurrency);
    fields("xp", xp);
}

void Reward::AddReward(const Reward& other) {
    softCurrency = SaturatingAdd(softCurrency, other.softCurrency);
    hardCurrency = SaturatingAdd(hardCurrency, other.hardCurrency);
    xp = SaturatingAdd(xp, other.xp);
}

void Reward::AddCurrencyValue(const CurrencyValue& value) {
    if (value.IsSoftCoinCurrency()) AddReward({.softCurrency = value.quantity});
    if (value.IsHardCoinCurrency()) AddReward({.hardCurrency = value.quantity});
}

CurrencyValue Reward::GetSoftCurrencyValue() const {
    return {CurrencyDataInventory::instance().softCoinsCurrency, softCurrency};
}

CurrencyValue Reward::GetHardCurrencyValue() const {
    return {CurrencyDataInventory::instance().hardCoinsCurrency, hardCurrency};
}

void Reward::ConsumeReward(const std::string& from) const {
    // Stays alive until the method returns, so that it spans the coin and experience grants alike.
    const SaveTogether oneGrant;
    if (softCurrency > 0) CurrencyManager::Add(GetSoftCurrencyValue(), from);
    if (hardCurrency > 0) CurrencyManager::Add(GetHardCurrencyValue(), from);
    // The level manager's instance has to exist only when there is experience to give.
    if (xp > 0) PlayerLevelManager::instance->AddXP(xp, from);
}

void RewardPrize::Describe(Fields& fields) {
    fields("rewardType", rewardType);
    fields("currencyValue", currencyValue);
    fields("carIdent", carIdent);
    fields("wheelIdent", wheelIdent);
}

bool RewardPrize::ConsumeReward(const std::string& from) const {
    if (rewardType == RewardType::Currency) CurrencyManager::Add(currencyValue, from);
    // A wheel also returns true here, although nothing has been granted for it.
    if (rewardType != RewardType::Car) return true;
    // Looked up before the save is loaded, so an unknown ident leaves no purchased record behind.
    if (!CarInventory::instance().bodyworks->GetBodyworkByIdent(carIdent)) {
        Log::Warning("[RewardPrize] The car {} of a {} prize is not in the catalogue, and is not granted", carIdent,
                     from);
        return false;
    }

    const std::shared_ptr<SaveCarConfig> car = SaveCarConfig::Load(carIdent, true, PrivateCopy);
    // Has to come before `purchased` is set: a newly given car becomes unclaimed, while one the
    // player already owns keeps its claimed state.
    if (!car->purchased) car->claimed = false;
    car->purchased = true;
    car->Save();
    return true;
}

}  // namespace vantrel
