#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/data/EnumNames.h"
#include "engine/text/Languages.h"
#include "game/driving/skills/CarSkillType.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

/// Those below 100 raise the points of the skill with the same number.
enum class CarDataSkillPerkType {
    None = 0,
    SkillMultiplierAir = 1,
    SkillMultiplierBurnout = 2,
    SkillMultiplierCleanRacing = 3,
    SkillMultiplierDrafting = 4,
    SkillMultiplierDrift = 5,
    SkillMultiplierEDrift = 6,
    SkillMultiplierJTurn = 7,
    SkillMultiplierNearMiss = 8,
    SkillMultiplierOneEighty = 9,
    SkillMultiplierPass = 10,
    SkillMultiplierInARow = 11,
    SkillMultiplierSpeed = 12,
    SkillMultiplierTradePaint = 13,
    SkillMultiplierTwoWheels = 14,
    SkillMultiplierWreckage = 15,
    SkillMultiplierAirbornePass = 16,
    SkillMultiplierCrashLanding = 17,
    SkillMultiplierEbisuStyle = 18,
    SkillMultiplierLuckyEscape = 19,
    SkillMultiplierShowoff = 20,
    SkillMultiplierSideswipe = 21,
    SkillMultiplierSlingshot = 22,
    SkillMultiplierStuntman = 23,
    SkillMultiplierBarrelRoll = 24,
    SkillMultiplierCleanStart = 25,
    SkillMultiplierDaredevil = 26,
    SkillMultiplierDriftTap = 27,
    SkillMultiplierHardCharger = 28,
    SkillMultiplierKangaroo = 30,
    SkillMultiplierThreadingTheNeedle = 32,
    SkillMultiplierTriplePass = 33,
    SkillMultiplierWreckingBall = 34,
    FirstCollisionDoesntBreakSkillChain = 100,
    SkillChainMultiplierIncreaseFactor = 101,
    SkillChainMultiplierLimit = 102,
    SkillChainDurationBonus = 103,
    SoftCoins = 200,
    HardCoins = 201,
};

template <>
inline constexpr EnumRange ENUM_RANGE<CarDataSkillPerkType>{0, 201};

/// One design of perk.
class CarDataSkillPerk : public Asset {
public:
    using Type = CarDataSkillPerkType;

    std::string ident;
    Type type = Type::None;
    CarSkillType skillRelated = CarSkillType::None;
    ContentRef icon;
    LocalizedText localizedDescription;
    LocalizedText skillLocalizedRelation;  ///< The name of the skill that it raises, if any.

    void Describe(Fields& fields) override;
};

/// One cell of a grid.
struct CarSkillPerk {
    std::shared_ptr<CarDataSkillPerk> data;
    int value = 0;  ///< A percentage, a factor, seconds or coins, by the perk's type.
    CurrencyValue price;

    void Describe(Fields& fields);

    std::string GetLocalizedString() const;
};

/// The skill perks on offer for one car.
class CarDataSkillPerkGrid : public Asset {
public:
    static constexpr int NUM_ROWS = 4;
    static constexpr int NUM_COLUMS = 4;

    std::vector<CarSkillPerk> perks;  ///< Row by row.

    void Describe(Fields& fields) override { fields("perks", perks); }

    /// The number under which a cell is saved; -1 outside the grid.
    static int GetPerkIndex(int row, int column);
    /// Null outside the grid.
    const CarSkillPerk* GetPerk(int row, int column) const;
};

}  // namespace vantrel
