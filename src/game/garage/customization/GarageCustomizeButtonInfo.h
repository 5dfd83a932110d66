#pragma once

#include <string>

#include "game/economy/currency/CurrencyValue.h"
#include "game/garage/customization/GarageCustomizeType.h"

namespace vantrel {

/// What a button of the customisation screen stands for.
struct GarageCustomizeButtonInfo {
    GarageCustomizeType customType = GarageCustomizeType::None;
    std::string ident;  ///< Empty for a menu and for the factory's part.
    std::string extra;
    std::string requiredAssetPack;
    CurrencyValue price;
};

}  // namespace vantrel
