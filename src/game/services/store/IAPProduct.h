#pragma once

#include <string>
#include <vector>

#include "engine/data/Object.h"

namespace vantrel {

/// A product of the stores, as the game's catalogue names it.
struct IAPProduct {
    enum class ProductType { Consumable, NonConsumable, Subscription };

    std::string ident;  ///< The game's id, which the purchases report.
    ProductType productType = ProductType::Consumable;
    std::string androidIdent;  ///< The id in the store that sells it here.
    std::string iosIdent;

    void Describe(Fields& fields);
};

/// A catalogue whose products are registered with the store.
class IAPProductsProvider : public Asset {
public:
    virtual std::vector<IAPProduct> GetIAPProducts() const = 0;
};

}  // namespace vantrel
