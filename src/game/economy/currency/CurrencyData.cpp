/*
 * Describes the currencies and makes the texts that show amounts of them. The three icon variants
 * differ only in the sprite name they use, and all are put together by `QuantityWithIcon`. The
 * inventory is the catalogue asset through which other code reaches the currencies, either by one
 * of three named fields or by ident in the list.
 */
#include "game/economy/currency/CurrencyData.h"

#include "engine/content/Assets.h"
#include "engine/core/Format.h"

namespace vantrel {

REGISTER_TYPE(CurrencyData);
REGISTER_TYPE(CurrencyDataInventory);

namespace {

// The name goes between the quotation marks as it is, so it must not contain one itself.
std::string SpriteTag(const std::string& name) {
    return "<sprite name=\"" + name + "\">";
}

}  // namespace

std::string QuantityWithIcon(const std::string& tag, int quantity, bool spacing, int iconSizePercent,
                             bool addSumSymbol) {
    // The plus is added without a look at the sign of the number, so ask for it only with amounts
    // that are not negative.
    const std::string amount = (addSumSymbol ? "+" : "") + Format::Number(quantity, "N0");
    // The size is closed before the amount, so it scales the icon alone. With 50, spacing, 80 and
    // the plus, the text is the icon at 80%, a space and +50.
    return Format::Text("<size={0}%>{1}</size>{2}{3}", iconSizePercent, tag, spacing ? " " : "", amount);
}

void CurrencyData::Describe(Fields& fields) {
    // The key by which `GetCurrency` and the stashes find a currency, and the only field here
    // marked as required.
    fields("ident", ident, Required);
    fields("analytics_name", analytics_name);
    fields("richTextSpriteName", richTextSpriteName);
    fields("richTextSpriteFlatName", richTextSpriteFlatName);
    fields("richTextSpriteFlatInvName", richTextSpriteFlatInvName);
    fields("localizedName", localizedName);
}

std::string CurrencyData::GetRichTextSpriteTag() const {
    return SpriteTag(richTextSpriteName);
}

std::string CurrencyData::GetRichTextSpriteFlatTag() const {
    return SpriteTag(richTextSpriteFlatName);
}

std::string CurrencyData::GetRichTextSpriteFlatInvTag() const {
    return SpriteTag(richTextSpriteFlatInvName);
}

std::string CurrencyData::GetFormattedQuantity(int quantity) const {
    return Format::Number(quantity, "N0");
}

// The localized name does not depend on the quantity: 1 and 20 are followed by the same word.
std::string CurrencyData::GetFormattedQuantityAndName(int quantity) const {
    return GetFormattedQuantity(quantity) + " " + localizedName.Get();
}

std::string CurrencyData::GetFormattedQuantityAndIcon(int quantity, bool spacing, int iconSizePercent,
                                                      bool addSumSymbol) const {
    return QuantityWithIcon(GetRichTextSpriteTag(), quantity, spacing, iconSizePercent, addSumSymbol);
}

// The variant that `CurrencyValue` uses for its normal text with an icon.
std::string CurrencyData::GetFormattedQuantityAndIconFlat(int quantity, bool spacing, int iconSizePercent,
                                                          bool addSumSymbol) const {
    return QuantityWithIcon(GetRichTextSpriteFlatTag(), quantity, spacing, iconSizePercent, addSumSymbol);
}

std::string CurrencyData::GetFormattedQuantityAndIconFlatInv(int quantity, bool spacing, int iconSizePercent,
                                                             bool addSumSymbol) const {
    return QuantityWithIcon(GetRichTextSpriteFlatInvTag(), quantity, spacing, iconSizePercent, addSumSymbol);
}

const CurrencyDataInventory& CurrencyDataInventory::instance() {
    return Assets::Catalogue<CurrencyDataInventory>("CurrencyInventory");
}

void CurrencyDataInventory::Describe(Fields& fields) {
    // The three named currencies are required because `CurrencyManager` and `CurrencyValue` use
    // them without a null check. `GetCurrency` searches only `currencies`, so each of them has to
    // be in that list too to be found by ident.
    fields("softCoinsCurrency", softCoinsCurrency, Required);
    fields("masteryPointsCurrency", masteryPointsCurrency, Required);
    fields("hardCoinsCurrency", hardCoinsCurrency, Required);
    fields("currencies", currencies);
}

}  // namespace vantrel
