/*
 * Lists the fields of perks, words their descriptions and finds them by cell, with GetPerkIndex()
 * as the one mapping from row and column to a place in `perks`.
 */
#include "game/driving/skills/CarDataSkillPerkGrid.h"

#include "game/economy/currency/CurrencyData.h"

namespace vantrel {

REGISTER_TYPE(CarDataSkillPerk);
REGISTER_TYPE(CarDataSkillPerkGrid);

void CarDataSkillPerk::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("type", type);
    fields("skillRelated", skillRelated);
    fields("icon", icon, Required);
    fields("localizedDescription", localizedDescription, Required);
    fields("skillLocalizedRelation", skillLocalizedRelation);
}

void CarSkillPerk::Describe(Fields& fields) {
    fields("data", data);
    fields("value", value);
    fields("price", price);
}

std::string CarSkillPerk::GetLocalizedString() const {
    if (!data) return {};
    const LocalizedText& description = data->localizedDescription;
    const std::string number = std::to_string(value);
    // The skill's name comes first and the value second, so a value of 20 is passed as 20%. Perks
    // without a related skill pass a single argument.
    if (!data->skillLocalizedRelation.empty()) return description.Get(data->skillLocalizedRelation.Get(), number + "%");
    if (data->type != CarDataSkillPerk::Type::SoftCoins) return description.Get(number);
    return description.Get(CurrencyDataInventory::instance().softCoinsCurrency->GetFormattedQuantity(value));
}

int CarDataSkillPerkGrid::GetPerkIndex(int row, int column) {
    const bool isInside = row >= 0 && row < NUM_ROWS && column >= 0 && column < NUM_COLUMS;
    return isInside ? row * NUM_COLUMS + column : -1;
}

const CarSkillPerk* CarDataSkillPerkGrid::GetPerk(int row, int column) const {
    const int index = GetPerkIndex(row, column);
    // The list may be shorter than the grid: row 2, column 3 is index 11, which gives null if only
    // 8 perks are listed.
    return index >= 0 && index < std::ssize(perks) ? &perks[index] : nullptr;
}

}  // namespace vantrel
