/*
 * Changes the player's stashes through a `SaveCommit` and reads their balances. The short forms of
 * `Add` and `Spend` pass an empty callback to the longer ones, so each has a single path. Success
 * is announced after the save, and a refused purchase is announced without one.
 */
#include "game/economy/currency/CurrencyManager.h"

#include "game/economy/currency/CurrencyData.h"
#include "game/save/SaveCommit.h"
#include "game/save/economy/SaveCurrency.h"

namespace vantrel {

namespace {

// The currency must not be null, since its ident is read at once.
CurrencyValue StashOf(const std::shared_ptr<CurrencyData>& currency) {
    return {currency, CurrencyManager::GetStashWithCurrencyIdent(currency->ident)};
}

}  // namespace

void CurrencyManager::Add(const CurrencyValue& value, const std::string& from) {
    Add(value, from, [](SaveCommit&) {});
}

void CurrencyManager::Add(const CurrencyValue& value, const std::string& from,
                          const std::function<void(SaveCommit& grant)>& with) {
    SaveCommit grant;
    Add(value, from, grant);
    // Runs before the save, so the records that `with` holds in the commit are saved with the
    // stash. The commit ends with this call, so the callback must not keep the reference.
    with(grant);
    grant.Save();
}

void CurrencyManager::Add(const CurrencyValue& value, const std::string& from, SaveCommit& commit) {
    // Rebuilt from `data()`, which turns an unknown ident into soft coins, so the stash and the
    // event name the same currency.
    const CurrencyValue granted(value.data(), value.quantity);
    commit.Hold<SaveCurrency>().GetCurrencyWithIdent(granted.ident)->Add(granted.quantity);
    commit.Then([granted, from] { onCurrencyAdded(granted, from); });
}

bool CurrencyManager::Spend(const CurrencyValue& value, const std::string& itemName, const std::string& itemCategory) {
    return Spend(value, itemName, itemCategory, [](SaveCommit&) {});
}

bool CurrencyManager::Spend(const CurrencyValue& value, const std::string& itemName, const std::string& itemCategory,
                            const std::function<void(SaveCommit& purchase)>& grant) {
    // A copy of its own, so a `grant` that changes the object behind `value` does not alter the
    // price that is announced.
    const CurrencyValue price(value.data(), value.quantity);
    SaveCommit purchase;
    // A refusal returns before `grant` and before the save, so neither the stash nor the caller's
    // records are written.
    if (!purchase.Hold<SaveCurrency>().GetCurrencyWithIdent(price.ident)->Spend(price.quantity)) {
        onCurrencySpendFailed(price);
        return false;
    }
    grant(purchase);
    purchase.Save();
    onCurrencySpentSucceeded(price, itemName, itemCategory);
    return true;
}

int CurrencyManager::GetStashWithCurrencyIdent(std::string_view ident) {
    const auto entry = SaveCurrency::Load(PrivateCopy)->GetCurrencyWithIdent(ident);
    // A currency with no entry in the record counts as 0.
    return entry ? entry->current : 0;
}

CurrencyValue CurrencyManager::GetSoftCoins() {
    return StashOf(CurrencyDataInventory::instance().softCoinsCurrency);
}

CurrencyValue CurrencyManager::GetHardCoins() {
    return StashOf(CurrencyDataInventory::instance().hardCoinsCurrency);
}

CurrencyValue CurrencyManager::GetMasteryPoints() {
    return StashOf(CurrencyDataInventory::instance().masteryPointsCurrency);
}

}  // namespace vantrel
