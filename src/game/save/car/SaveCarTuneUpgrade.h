#pragma once

#include "game/common/Lists.h"
#include "game/save/ISave.h"

namespace vantrel {

/// How far one upgrade has got on a car. Level 0 is the stock part.
struct CarTuneUpgradeProgress {
    std::string ident;  ///< The upgrade's.
    int levelPurchased = 0;
    int levelSelected = 0;  ///< The one that is installed.

    void Describe(Fields& fields);
};

/// The upgrades that have been bought for a car.
class SaveCarTuneUpgrade : public CarSave<SaveCarTuneUpgrade> {
public:
    static constexpr std::string_view GROUP = "TuneUpgrade";

    Entries<CarTuneUpgradeProgress> upgrades;

    using CarSave::CarSave;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarTuneUpgradeProgress> GetUpgradeProgressByIdent(std::string_view upgradeIdent) const;
    std::shared_ptr<CarTuneUpgradeProgress> GetOrCreateUpgradeProgressByIdent(std::string_view upgradeIdent);
};

}  // namespace vantrel
