#pragma once

#include "engine/data/Object.h"
#include "game/common/Lists.h"

namespace vantrel {

class ShopDataItem : public Asset {
public:
    std::string ident;  ///< Also the store's key for it.

    void Describe(Fields& fields) override;
    /// Makes its timed offer end that much sooner.
    void ConsumeHoursToOfferTime(float hours) const;
};

class ShopDataInventory : public Asset {
public:
    Entries<ShopDataItem> items;

    static const ShopDataInventory& instance();

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
