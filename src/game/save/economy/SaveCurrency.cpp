#include "game/save/economy/SaveCurrency.h"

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

void SaveCurrency::CreateCurrenciesIfNotPresent() {
    Entries<Currency> complete;
    bool isAnyNew = false;
    for (const auto& data : CurrencyDataInventory::instance().currencies) {
        std::shared_ptr<Currency> stash = GetCurrencyWithIdent(data->ident);
        if (!stash) {
            stash = std::make_shared<Currency>(Currency{.ident = data->ident});
            isAnyNew = true;
        }
        complete.push_back(stash);
    }
    if (!isAnyNew) return;
    currencies = std::move(complete);
    Save();
}

}  // namespace vantrel
