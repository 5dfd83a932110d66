#pragma once

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/car/catalogue/config/CarConfigTune.h"
#include "game/common/Lists.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

class CarDataBodywork;

/// What one level of an upgrade adds to one car's stock tune. It replaces the lower levels, and may be negative.
struct CarTuneUpgradeLevelConfig {
    std::string carIdent;
    int engineMaxRPM = 0;
    float engineTorque = 0;
    float engineNitroTorque = 0;
    float engineNitroDuration = 0;
    float engineTurboPressure = 0;
    int transmissionNumGears = 0;
    float transmissionShiftingDuration = 0;
    float chassisWeightKG = 0;
    float suspensionStabilizer = 0;
    float tireGrip = 0;
    float brakePower = 0;
    float aerodynamicsDownforce = 0;
    float aerodynamicsAirResistance = 0;

    void Describe(Fields& fields);

    CarConfigTune CreateConfigTune() const;
};

struct CarTuneUpgradeLevel {
    CurrencyValue price;
    std::string localizationKey;
    ContentRef icon;
    std::vector<CarTuneUpgradeLevelConfig> cars;

    void Describe(Fields& fields);

    /// Null when the level does nothing for the car.
    const CarTuneUpgradeLevelConfig* GetUpgradeLevelConfig(std::string_view carIdent) const;
    CarConfigTune CreateConfigTune(std::string_view carIdent) const;
};

/// One kind of upgrade, such as the turbo.
class CarDataTuneUpgrade : public Asset {
public:
    std::string ident;
    ContentRef defaultIcon;  ///< Of the stock part.
    int numLevels = 1;
    std::vector<CarTuneUpgradeLevel> levels;  ///< Level 1 has index 0.

    void Describe(Fields& fields) override;

    /// Null when there is no such level.
    const CarTuneUpgradeLevel* GetLevel(int levelIndex) const;
    /// What the level adds to the car: nothing when there is no such level.
    CarConfigTune CreateConfig(std::string_view carIdent, int levelIndex) const;
    /// A turbocharged engine takes a bigger turbo, any other a supercharger.
    bool IsAvailableForCar(const CarDataBodywork& bodywork) const;
};

/// The catalogue of upgrades.
class CarTuneUpgradeInventory : public Asset {
public:
    Entries<CarDataTuneUpgrade> upgrades;  ///< In the order in which they are applied.

    static const CarTuneUpgradeInventory& instance();

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataTuneUpgrade> GetUpgradeByIdent(std::string_view ident) const {
        return FindByIdent(upgrades, ident);
    }
};

}  // namespace vantrel
