/*
 * Holds the shop's items as data and gives their products to the store code as one list. The start
 * of an item's timed offer lives in the preferences, not in the item.
 */
#include "game/economy/shop/ShopDataInventory.h"

#include "engine/content/Assets.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace vantrel {

REGISTER_TYPE(ShopDataItem);
REGISTER_TYPE(ShopDataInventory);

void ShopDataItem::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("iapProduct", iapProduct);
    fields("value", value);
}

void ShopDataItem::ConsumeHoursToOfferTime(float hours) const {
    const std::string key = ident + "_offerTime";
    if (const std::optional<int64_t> start = Strings::ParseInteger(Preferences::GetText(key))) {
        // The start counts in seconds, so an earlier one makes the offer older: 1.5 hours take off
        // 5400. Without a readable start nothing is written.
        Preferences::SetText(key, std::to_string(*start - RoundToInt(hours * 3600)));
    }
}

const ShopDataInventory& ShopDataInventory::instance() {
    return Assets::Catalogue<ShopDataInventory>("ShopInventory");
}

void ShopDataInventory::Describe(Fields& fields) {
    fields("items", items);
}

}  // namespace vantrel

namespace vantrel {

std::vector<IAPProduct> ShopDataInventory::GetIAPProducts() const {
    std::vector<IAPProduct> products;
    for (const auto& item : items) products.push_back(item->iapProduct);
    return products;
}

}  // namespace vantrel
