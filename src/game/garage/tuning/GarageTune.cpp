/*
 * Turns presses on the tuning screen's buy and install buttons into changes of the car's upgrade
 * record, and carries them into the car on show. A selection event stores the pressed button's
 * info, and RefreshButtons decides from it and the record which of the two buttons appears. A buy
 * or an install works on a private copy of the record, commits it, rebuilds the tune, refreshes
 * the buttons and raises the garage events, in that order. The rebuild loads the record again, so
 * it has to follow the save.
 */
#include "game/garage/tuning/GarageTune.h"

#include "game/app/developer/Devices.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/catalogue/tune/CarTuneUpgradeInventory.h"
#include "game/car/model/CarAudioLoader.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/Garage.h"
#include "game/save/SaveCommit.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(GarageTune);

void GarageTune::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("buttonInstall", buttonInstall, Required);
    fields("buttonBuy", buttonBuy, Required);
    fields("testRoot", testRoot);
    fields.Method("OnInstallTuneUpgradePressed", this, &GarageTune::OnInstallTuneUpgradePressed);
    fields.Method("OnBuyButtonPressed", this, &GarageTune::OnBuyButtonPressed);
    fields.Method("OnUnlockAllButtonPressed", this, &GarageTune::OnUnlockAllButtonPressed);
    fields.Method("OnMaxUpgradesButtonPressed", this, &GarageTune::OnMaxUpgradesButtonPressed);
    fields.Method("OnMinUpgradesButtonPressed", this, &GarageTune::OnMinUpgradesButtonPressed);
}

// These names are the keys of both the upgrade inventory and the saved progress, so changing one
// cuts the link to levels already bought. The empty default is what IsPartType tests: a part type
// without a case here can be neither bought nor installed.
std::string_view GarageTune::GetUpgradeIdentWithType(GarageTuneType type) {
    using enum GarageTuneType;
    switch (type) {
        case PartExhaust: return "Exhaust";
        case PartAirFilter: return "AirFilter";
        case PartPiston: return "Piston";
        case PartIntakeManifold: return "IntakeManifold";
        case PartTurbo: return "Turbo";
        case PartSupercharger: return "Supercharger";
        case PartNitro: return "Nitro";
        case PartTransmission: return "Transmission";
        case PartClutch: return "Clutch";
        case PartSuspension: return "Suspension";
        case PartAntiRollBars: return "AntiRollBars";
        case PartAerodynamics: return "Aerodynamics";
        case PartWeightReduction: return "WeightReduction";
        case PartTireCompound: return "TireCompound";
        case PartBrake: return "Brake";
        default: return {};
    }
}

std::shared_ptr<CarTuneUpgradeProgress> GarageTune::GetUpgradeProgressFromSaveWithType(const SaveCarTuneUpgrade& save,
                                                                                       GarageTuneType type) {
    return save.GetUpgradeProgressByIdent(GetUpgradeIdentWithType(type));
}

std::shared_ptr<CarTuneUpgradeProgress> GarageTune::GetOrCreateUpgradeProgressFromSaveWithType(SaveCarTuneUpgrade& save,
                                                                                               GarageTuneType type) {
    return save.GetOrCreateUpgradeProgressByIdent(GetUpgradeIdentWithType(type));
}

void GarageTune::OnCreate() {
    // testRoot is not a required field, so a scene may leave it out.
    if (testRoot) testRoot->SetActive(Devices::IsTestDevice());
}

void GarageTune::OnEnable() {
    // Nothing is selected yet at this point, as OnDisable clears the last button, so both buttons
    // stay hidden until a selection arrives.
    buttonInstall->SetActive(false);
    buttonBuy->GetNode().SetActive(false);
    Listen(Garage::onTuneButtonSelected, &GarageTune::OnTuneButtonSelected);
}

void GarageTune::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    _lastButtonInfo = info;
    RefreshButtons();
}

// Needs a car on show, as the garage's last car config is dereferenced without a check.
// RefreshButtons tests for it before coming here.
const std::string& GarageTune::CarIdent() const {
    return garage->lastSaveCarConfig()->ident;
}

std::shared_ptr<SaveCarTuneUpgrade> GarageTune::GetCurrentSaveCarTuneUpgrade() const {
    return SaveCarTuneUpgrade::Load(CarIdent(), PrivateCopy);
}

// Call it after the upgrade record has been saved: the installed levels are loaded afresh here,
// and changes still held in a private copy would be missed.
void GarageTune::ReloadCarConfigTune() {
    CarConfig& config = *garage->lastSaveCarConfig()->config;
    // The sliders of this visit are saved only on leaving, so the rebuilt tune takes them from the car, not the disk.
    SaveCarTuneBalance balance(CarIdent());
    // Has to come before config.tune is replaced below, since the old tune is the source of the
    // slider values.
    balance.CopyFromConfig(*config.tune);
    config.tune =
        CarTuneLoader::CreateConfigTune(CarIdent(), SaveCarTuneUpgrade::Load(CarIdent(), ReadOnly).get(), &balance);
    const Ref<CarTuneLoader>& loader = garage->carTuneLoader();
    // The loader and the audio loader keep their own pointers to the tune. Left alone they would
    // go on with the old one, and GarageTuneBar, which edits sliders through the loader, would
    // write to a tune the car no longer uses.
    loader->configTune = config.tune;
    if (const Ref<CarAudioLoader>& audio = garage->carAudioLoader()) audio->configTune = config.tune;
    if (garage->BuiltModel()) loader->SetupConfig();
}

void GarageTune::RefreshButtons() {
    if (!_lastButtonInfo) return;
    const bool isPart = IsPartType(_lastButtonInfo->customType);
    // Both buttons are hidden before the early return, so selecting a menu button also clears what
    // the last level button had shown.
    buttonInstall->SetActive(false);
    buttonBuy->GetNode().SetActive(false);
    if (!isPart || !garage->lastSaveCarConfig()) return;

    const int level = _lastButtonInfo->GetUpgradeLevel();
    const auto save = GetCurrentSaveCarTuneUpgrade();
    // May add a missing entry, but only to this private copy, which is not saved here. A part
    // never touched thus reads as level 0.
    const auto progress = GetOrCreateUpgradeProgressFromSaveWithType(*save, _lastButtonInfo->customType);
    // Any owned level other than the installed one can go in, lower ones included. With level 3
    // purchased and level 1 selected, the button shows for 0, 2 and 3, but not for 1 or 4.
    buttonInstall->SetActive(progress->levelPurchased >= level && level != progress->levelSelected);

    const auto upgrade = CarTuneUpgradeInventory::instance().GetUpgradeByIdent(progress->ident);
    // The inventory's entries count from zero while levels count from one, so the purchased level
    // is the index of the next one. With 2 purchased, GetLevel(2) describes level 3, and the buy
    // button appears on level 3 alone. A null entry keeps it hidden.
    const CarTuneUpgradeLevel* next = upgrade ? upgrade->GetLevel(progress->levelPurchased) : nullptr;
    if (level == progress->levelPurchased + 1 && next) {
        buttonBuy->SetPrice(next->price);
        buttonBuy->GetNode().SetActive(true);
    }
}

void GarageTune::OnInstallTuneUpgradePressed() {
    if (!_lastButtonInfo || !IsPartType(_lastButtonInfo->customType)) return;
    // A copy, so the event below still carries this button if the selection changes or is cleared
    // meanwhile.
    const GarageTuneButtonInfo info = *_lastButtonInfo;
    const auto save = GetCurrentSaveCarTuneUpgrade();
    const auto progress = GetOrCreateUpgradeProgressFromSaveWithType(*save, info.customType);
    // Only a level that is owned goes in, whatever a stale button says.
    if (info.GetUpgradeLevel() < 0 || info.GetUpgradeLevel() > progress->levelPurchased) return;
    progress->levelSelected = info.GetUpgradeLevel();
    save->Save();
    ReloadCarConfigTune();
    RefreshButtons();
    // Raised last, so listeners find the record saved and the new tune in place.
    Garage::onTuneUpgradeInstalled(CarIdent(), info);
}

void GarageTune::OnBuyButtonPressed() {
    if (!_lastButtonInfo || !IsPartType(_lastButtonInfo->customType)) return;
    const GarageTuneButtonInfo info = *_lastButtonInfo;
    const int level = info.GetUpgradeLevel();
    const auto save = GetCurrentSaveCarTuneUpgrade();
    const auto progress = GetOrCreateUpgradeProgressFromSaveWithType(*save, info.customType);
    const auto upgrade = CarTuneUpgradeInventory::instance().GetUpgradeByIdent(progress->ident);
    const CarTuneUpgradeLevel* bought = upgrade ? upgrade->GetLevel(progress->levelPurchased) : nullptr;
    // A second tap, or a level that is not next, would pay for what is owned or skip a level.
    if (!bought || level != progress->levelPurchased + 1) return;

    const std::string itemName = fmt::format("{}_{}", EnumName(info.customType), level);
    // The new level joins the commit of the payment itself instead of going through a separate
    // Save, which keeps the two together. Buying also installs: with level 1 purchased and level 2
    // bought, both levelPurchased and levelSelected become 2.
    const bool isBought =
        CurrencyManager::Spend(bought->price, itemName, "buy_tune_upgrade", [&](SaveCommit& purchase) {
            progress->levelPurchased = progress->levelSelected = std::max(level, progress->levelPurchased);
            purchase.Add(*save);
        });
    // Without a completed purchase the tune, the buttons and the listeners are left as they were.
    if (!isBought) return;
    ReloadCarConfigTune();
    RefreshButtons();
    Garage::onTuneUpgradePurchased(CarIdent(), info);
    Garage::onTuneUpgradeInstalled(CarIdent(), info);
}

// Raises what is owned and leaves levelSelected alone, so no tune is rebuilt and no install event
// is raised.
void GarageTune::OnUnlockAllButtonPressed() {
    const auto save = GetCurrentSaveCarTuneUpgrade();
    for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
        save->GetOrCreateUpgradeProgressByIdent(upgrade->ident)->levelPurchased =
            static_cast<int>(upgrade->levels.size());
    }
    save->Save();
}

void GarageTune::OnMaxUpgradesButtonPressed() {
    SetEveryUpgrade(true);
}

void GarageTune::OnMinUpgradesButtonPressed() {
    SetEveryUpgrade(false);
}

void GarageTune::SetEveryUpgrade(bool toTheTop) {
    const auto save = GetCurrentSaveCarTuneUpgrade();
    for (const auto& upgrade : CarTuneUpgradeInventory::instance().upgrades) {
        const auto progress = save->GetOrCreateUpgradeProgressByIdent(upgrade->ident);
        // Going to the bottom changes only what is installed. The purchased levels remain, so they
        // can be installed again without paying.
        if (toTheTop) progress->levelPurchased = upgrade->numLevels;
        progress->levelSelected = toTheTop ? upgrade->numLevels : 0;
    }
    save->Save();
    ReloadCarConfigTune();
    RefreshButtons();
    // The developer's buttons work without a selected level button; listeners then receive a
    // default info.
    Garage::onTuneUpgradeInstalled(CarIdent(), _lastButtonInfo.value_or(GarageTuneButtonInfo{}));
}

}  // namespace vantrel
