#pragma once

#include <memory>
#include <string>

namespace vantrel {

class CurrencyData;
class Fields;

/// An amount of one currency: a price or a reward.
struct CurrencyValue {
    std::string ident = "SoftCoin";
    int quantity = 0;

    CurrencyValue() = default;
    /// Soft coins when `currency` is null.
    CurrencyValue(const std::shared_ptr<CurrencyData>& currency, int amount);

    void Describe(Fields& fields);

    /// The currency to charge or grant. An ident that the catalogue lacks stands for soft coins.
    std::shared_ptr<CurrencyData> data() const;

    bool IsZero() const { return quantity == 0; }
    bool IsSoftCoinCurrency() const;
    bool IsHardCoinCurrency() const;
    bool IsMasteryPointCurrency() const;

    std::string GetFormattedQuantity() const;
    std::string GetFormattedQuantityAndIcon(bool spacing, bool addSumSymbol) const;
    std::string GetFormattedQuantityAndIconInv(bool spacing, bool addSumSymbol) const;
};

}  // namespace vantrel
