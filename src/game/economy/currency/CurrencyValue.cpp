/*
 * Pairs an amount with the ident of its currency and looks the currency up in the catalogue when
 * it is needed. The checks and the texts all go through `data()`, so they agree on what an unknown
 * ident means.
 */
#include "game/economy/currency/CurrencyValue.h"

#include "game/economy/currency/CurrencyData.h"

namespace vantrel {

namespace {

constexpr int ICON_SIZE_PERCENT = 100;

}  // namespace

CurrencyValue::CurrencyValue(const std::shared_ptr<CurrencyData>& currency, int amount) : quantity(amount) {
    // A null currency is accepted and leaves `ident` at its default.
    if (currency) ident = currency->ident;
}

void CurrencyValue::Describe(Fields& fields) {
    fields("ident", ident);
    fields("quantity", quantity);
}

std::shared_ptr<CurrencyData> CurrencyValue::data() const {
    const CurrencyDataInventory& inventory = CurrencyDataInventory::instance();
    const std::shared_ptr<CurrencyData> currency = inventory.GetCurrency(ident);
    // An unknown ident falls back to soft coins, so callers can use the result without a null
    // check as long as the catalogue has its soft currency.
    return currency ? currency : inventory.softCoinsCurrency;
}

bool CurrencyValue::IsSoftCoinCurrency() const {
    // Compares the resolved currency and not the raw `ident`, so a value with an unknown ident
    // counts as soft coins here too.
    return data()->ident == CurrencyDataInventory::instance().softCoinsCurrency->ident;
}

bool CurrencyValue::IsHardCoinCurrency() const {
    return data()->ident == CurrencyDataInventory::instance().hardCoinsCurrency->ident;
}

bool CurrencyValue::IsMasteryPointCurrency() const {
    return data()->ident == CurrencyDataInventory::instance().masteryPointsCurrency->ident;
}

std::string CurrencyValue::GetFormattedQuantity() const {
    return data()->GetFormattedQuantity(quantity);
}

std::string CurrencyValue::GetFormattedQuantityAndIcon(bool spacing, bool addSumSymbol) const {
    return data()->GetFormattedQuantityAndIconFlat(quantity, spacing, ICON_SIZE_PERCENT, addSumSymbol);
}

std::string CurrencyValue::GetFormattedQuantityAndIconInv(bool spacing, bool addSumSymbol) const {
    return data()->GetFormattedQuantityAndIconFlatInv(quantity, spacing, ICON_SIZE_PERCENT, addSumSymbol);
}

}  // namespace vantrel
