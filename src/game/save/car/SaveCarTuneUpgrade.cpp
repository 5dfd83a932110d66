/*
 * Stores which level of each upgrade a car has bought and which is installed, with one entry per
 * upgrade that is looked up by ident and added on demand.
 */
#include "game/save/car/SaveCarTuneUpgrade.h"

#include "engine/data/Fields.h"

namespace vantrel {

REGISTER_TYPE(SaveCarTuneUpgrade);

void CarTuneUpgradeProgress::Describe(Fields& fields) {
    fields("ident", ident);
    fields("levelPurchased", levelPurchased);
    fields("levelSelected", levelSelected);
}

void SaveCarTuneUpgrade::Describe(Fields& fields) {
    fields("ident", ident);
    fields("upgrades", upgrades);
}

std::shared_ptr<CarTuneUpgradeProgress> SaveCarTuneUpgrade::GetUpgradeProgressByIdent(
    std::string_view upgradeIdent) const {
    return FindByIdent(upgrades, upgradeIdent);
}

std::shared_ptr<CarTuneUpgradeProgress> SaveCarTuneUpgrade::GetOrCreateUpgradeProgressByIdent(
    std::string_view upgradeIdent) {
    // Looking first keeps a known upgrade from getting a second entry.
    if (auto known = GetUpgradeProgressByIdent(upgradeIdent)) return known;
    auto progress = std::make_shared<CarTuneUpgradeProgress>();
    progress->ident = upgradeIdent;
    // The list and the caller share the new object, so levels set through the result are part of
    // the record.
    return upgrades.emplace_back(progress);
}

}  // namespace vantrel
