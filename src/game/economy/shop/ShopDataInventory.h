#pragma once

#include "engine/data/Object.h"
#include "game/common/Lists.h"
#include "game/economy/currency/CurrencyValue.h"
#include "game/services/store/IAPProduct.h"

namespace vantrel {

class ShopDataItem : public Asset {
public:
    std::string ident;  ///< Also the store's key for it.
    IAPProduct iapProduct;
    CurrencyValue value;  ///< What a pack of coins grants.

    void Describe(Fields& fields) override;
    /// Makes its timed offer end that much sooner.
    void ConsumeHoursToOfferTime(float hours) const;
};

class ShopDataInventory : public IAPProductsProvider {
public:
    Entries<ShopDataItem> items;

    static const ShopDataInventory& instance();

    void Describe(Fields& fields) override;
    std::vector<IAPProduct> GetIAPProducts() const override;
};

}  // namespace vantrel
