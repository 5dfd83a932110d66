/*
 * Holds the amount of each currency together with running totals of what was earned and spent.
 * Load matches the record with the currency catalogue before handing it out, and OnRead corrects
 * negative amounts.
 */
#include "game/save/economy/SaveCurrency.h"

#include "engine/core/Log.h"
#include "game/common/SaturatingAdd.h"
#include "game/economy/currency/CurrencyData.h"

namespace vantrel {

REGISTER_TYPE(SaveCurrency);

void SaveCurrency::Currency::Describe(Fields& fields) {
    fields("ident", ident);
    fields("current", current);
    fields("spent", spent);
    fields("earned", earned);
}

void SaveCurrency::Currency::Add(int quantity) {
    if (quantity <= 0) return;
    current = SaturatingAdd(current, quantity);
    earned = SaturatingAdd(earned, quantity);
}

bool SaveCurrency::Currency::Spend(int quantity) {
    // Both tests come before any change, so a refusal leaves the stash untouched. With 100 held,
    // spending 30 leaves 70 and adds 30 to `spent`, while spending 101 returns false. Past this
    // line the subtraction cannot go below 0.
    if (quantity < 0 || current < quantity) return false;
    current -= quantity;
    spent = SaturatingAdd(spent, quantity);
    return true;
}

std::shared_ptr<SaveCurrency> SaveCurrency::Load(SaveAccess access) {
    std::shared_ptr<SaveCurrency> record = SingleSave::Load(access);
    record->CreateCurrenciesIfNotPresent();
    return record;
}

void SaveCurrency::Describe(Fields& fields) {
    fields("currencies", currencies);
}

void SaveCurrency::OnRead() {
    for (const std::shared_ptr<Currency>& stash : currencies) {
        // Only the held amount is corrected; the totals are kept as read.
        if (!stash || stash->current >= 0) continue;
        Log::Warning("[SaveCurrency] The stash of \"{}\" reads {}, and is taken as 0", stash->ident, stash->current);
        stash->current = 0;
    }
}

void SaveCurrency::CreateCurrenciesIfNotPresent() {
    Entries<Currency> complete;
    bool isAnyNew = false;
    bool isAnyDropped = false;
    for (const auto& data : CurrencyDataInventory::instance().currencies) {
        std::shared_ptr<Currency> stash = GetCurrencyWithIdent(data->ident);
        if (!stash) {
            stash = std::make_shared<Currency>(Currency{.ident = data->ident});
            isAnyNew = true;
        }
        // A known stash is carried over as the same object, so its amounts survive and pointers to
        // it stay valid.
        complete.push_back(stash);
    }
    // Stashes outside the catalogue are dropped only when a currency is missing. Otherwise the
    // record stays as it is and no save takes place.
    if (!isAnyNew) return;
    for (const std::shared_ptr<Currency>& stash : currencies) {
        if (!stash || Contains(complete, stash)) continue;
        // An ident that the catalogue does not know may be a damaged one, and its amount must stay recoverable.
        if (!isAnyDropped) KeepCopyAside();
        // However many stashes are dropped, one copy is set aside, and that happens before Save
        // writes the shortened list.
        isAnyDropped = true;
        Log::Warning(
            "[SaveCurrency] Dropped the stash of \"{}\", which the catalogue does not list: {} held, {} spent, "
            "{} earned",
            stash->ident, stash->current, stash->spent, stash->earned);
    }
    currencies = std::move(complete);
    Save();
}

}  // namespace vantrel
