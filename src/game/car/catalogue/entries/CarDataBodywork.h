#pragma once

#include <filesystem>
#include <string>

#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataPart.h"

namespace vantrel {

class CarDataSkillPerkGrid;

/// A label on a car's panels in the garage.
class CarDataTag : public Asset {
public:
    std::string ident;
    std::string displayName;
    ContentRef icon;
    Color color = Color::WHITE;

    void Describe(Fields& fields) override;
};

/// A car.
class CarDataBodywork : public Asset {
public:
    /// The ident under which a car's wide body kit is sold and saved.
    static constexpr const char* EnableWideBodyKitIdent = "EnableWideBodyKit";

    std::string ident;
    bool isAvailable = true;  ///< Otherwise the car lists hide it.
    CustomAsset customAsset;  ///< A template with a `CarModelBodywork` at its top.
    ContentRef icon;
    PurchaseConfig purchaseConfig;
    CurrencyValue wideBodyKitPrice;
    std::shared_ptr<CarDataSkillPerkGrid> perkGrid;
    Entries<CarDataPart> linkedParts;
    Entries<CarDataTag> tags;
    std::shared_ptr<CarConfig> defaultConfig;  ///< As delivered. Copy it before handing it to a loader.

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Where the garage keeps its picture of the player's own one.
    std::filesystem::path GetScreenshotPath() const;
    bool HasTag(const std::shared_ptr<CarDataTag>& tag) const { return Contains(tags, tag); }
};

}  // namespace vantrel
