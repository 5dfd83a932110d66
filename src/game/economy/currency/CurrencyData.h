#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/text/Languages.h"
#include "game/common/Lists.h"

namespace vantrel {

/// Rich text: the sprite tag at that size, then the number.
std::string QuantityWithIcon(const std::string& tag, int quantity, bool spacing, int iconSizePercent,
                             bool addSumSymbol);

/// One of the things that the player earns and spends. The texts it makes are rich text.
class CurrencyData : public Asset {
public:
    std::string ident;
    std::string analytics_name;
    std::string richTextSpriteName;
    std::string richTextSpriteFlatName;
    std::string richTextSpriteFlatInvName;  ///< For light backgrounds.
    LocalizedText localizedName;

    void Describe(Fields& fields) override;

    std::string GetRichTextSpriteTag() const;
    std::string GetRichTextSpriteFlatTag() const;
    std::string GetRichTextSpriteFlatInvTag() const;

    std::string GetFormattedQuantity(int quantity) const;
    std::string GetFormattedQuantityAndName(int quantity) const;
    std::string GetFormattedQuantityAndIcon(int quantity, bool spacing, int iconSizePercent, bool addSumSymbol) const;
    std::string GetFormattedQuantityAndIconFlat(int quantity, bool spacing, int iconSizePercent,
                                                bool addSumSymbol) const;
    std::string GetFormattedQuantityAndIconFlatInv(int quantity, bool spacing, int iconSizePercent,
                                                   bool addSumSymbol) const;
};

/// The catalogue of currencies.
class CurrencyDataInventory : public Asset {
public:
    std::shared_ptr<CurrencyData> softCoinsCurrency;
    std::shared_ptr<CurrencyData> masteryPointsCurrency;
    std::shared_ptr<CurrencyData> hardCoinsCurrency;
    Entries<CurrencyData> currencies;

    static const CurrencyDataInventory& instance();

    void Describe(Fields& fields) override;

    std::shared_ptr<CurrencyData> GetCurrency(std::string_view ident) const { return FindByIdent(currencies, ident); }
};

}  // namespace vantrel
