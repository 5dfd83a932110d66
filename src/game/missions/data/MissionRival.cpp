/*
 * Builds an opponent's whole car when the asset is loaded: the catalogue's default config, then
 * the written look over it, then a tune made from the upgrades. `Config` is null until `OnLoaded`
 * has got that far. An unknown car or upgrade ends the load with a `DataError`.
 */
#include "game/missions/data/MissionRival.h"

#include "engine/data/Fields.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/entries/CarDataBodywork.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(MissionRival);

void MissionRival::Describe(Fields& fields) {
    fields("car", _car, Required);
    fields("icon", icon);
    fields("upgrades", _upgrades);
    fields("look", _look);
}

void MissionRival::OnLoaded() {
    const auto bodywork = CarInventory::instance().bodyworks->GetBodyworkByIdent(_car);
    if (!bodywork) throw DataError(fmt::format("{}: the catalogue has no car '{}'", AssetPath(), _car));
    // A copy, because the look and the tune written below would otherwise change the catalogue's
    // own default.
    _config = DeepCopy(bodywork->defaultConfig);
    if (!_look.IsNull()) ReadValue(*_config, _look);

    SaveCarTuneUpgrade installed(_car);
    for (const auto& [ident, level] : _upgrades) {
        if (!FindByIdent(CarTuneUpgradeInventory::instance().upgrades, ident)) {
            throw DataError(fmt::format("{}: there is no upgrade '{}'", AssetPath(), ident));
        }
        installed.GetOrCreateUpgradeProgressByIdent(ident)->levelSelected = level;
    }
    // Comes after the look, so this tune replaces any that the look has set.
    _config->tune = CarTuneLoader::CreateConfigTune(_car, &installed, nullptr);
}

}  // namespace vantrel
