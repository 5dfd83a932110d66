/*
 * Three widgets follow the garage's current car through Garage::onCarChanged. The tag container
 * and the performance class read lastSaveCarConfig, draw once as they are enabled and again at
 * each change, and leave their display alone while there is no config. The performance class also
 * reacts to an installed upgrade, a finished screenshot and a selected tune button. The spinner
 * reads no config: it hooks on to the model loader of the garage that the event hands it.
 */
#include "game/garage/car_list/ShownCarWidgets.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/CarScreenshot.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageTune.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/garage/widgets/UICarIcon.h"
#include "game/garage/widgets/UICarTag.h"
#include "game/garage/widgets/UIPerformanceClass.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneBalance.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(GarageCarTagContainer);
REGISTER_TYPE(GaragePerformanceClassCurrentCar);
REGISTER_TYPE(GarageCarSelectionLoading);

void GarageCarTagContainer::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("tagContainer", tagContainer, Required);
}

void GarageCarTagContainer::OnEnable() {
    Listen(Garage::onCarChanged, &GarageCarTagContainer::RefreshTags);
    // The event reports only later changes, so a car that is already there has to be drawn here.
    RefreshTags();
}

void GarageCarTagContainer::RefreshTags() {
    if (const std::shared_ptr<SaveCarConfig>& shown = garage->lastSaveCarConfig()) {
        tagContainer->SetBodywork(*CarInventory::instance().bodyworks->GetBodyworkByIdent(shown->ident));
    }
}

void GaragePerformanceClassCurrentCar::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("performanceClass", performanceClass, Required);
    fields("icon", icon);
}

void GaragePerformanceClassCurrentCar::OnEnable() {
    Listen(Garage::onCarChanged, &GaragePerformanceClassCurrentCar::OnCarChanged);
    // By the next frame the other listeners of this event have run, so Refresh reads the tune they
    // leave behind.
    Listen(Garage::onTuneUpgradeInstalled,
           [this](const std::string&, const GarageTuneButtonInfo&) { Start(RefreshNextFrame()); });
    Listen(Garage::onTuneButtonSelected, &GaragePerformanceClassCurrentCar::OnTuneButtonSelected);
    Listen(CarScreenshot::onCarScreenshotFinished, [this] { Start(ReloadIconNextFrame()); });
    OnCarChanged();
}

void GaragePerformanceClassCurrentCar::OnCarChanged() {
    Refresh();
    if (const auto& shown = garage->lastSaveCarConfig(); shown && icon) icon->Load(shown->ident);
}

void GaragePerformanceClassCurrentCar::Refresh() {
    if (const auto& shown = garage->lastSaveCarConfig()) performanceClass->SetCarConfig(*shown->config->tune);
}

Routine GaragePerformanceClassCurrentCar::RefreshNextFrame() {
    co_await NextFrame();
    Refresh();
}

Routine GaragePerformanceClassCurrentCar::ReloadIconNextFrame() {
    co_await NextFrame();
    if (const auto& shown = garage->lastSaveCarConfig(); shown && icon) icon->Load(shown->ident);
}

// Previews without buying: the level goes into a copy that nothing here saves. With a saved level
// of 1 and a button for level 3, only that upgrade type is set to 3 and the others keep what was
// loaded.
void GaragePerformanceClassCurrentCar::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    const auto& shown = garage->lastSaveCarConfig();
    if (!shown) return;
    // The saved levels with the one under the finger, and the saved sliders: what the car would be once bought.
    const auto upgrades = SaveCarTuneUpgrade::Load(shown->ident, PrivateCopy);
    GarageTune::GetOrCreateUpgradeProgressFromSaveWithType(*upgrades, info.customType)->levelSelected =
        info.GetUpgradeLevel();
    // The loaded balance is a temporary that lives to the end of this statement, so its raw
    // pointer holds through both calls.
    performanceClass->SetCarConfig(*CarTuneLoader::CreateConfigTune(
        shown->ident, upgrades.get(), SaveCarTuneBalance::Load(shown->ident, PrivateCopy).get()));
}

void GarageCarSelectionLoading::Describe(Fields& fields) {
    fields("root", root, Required);
}

void GarageCarSelectionLoading::OnEnable() {
    Listen(Garage::onCarChanged, &GarageCarSelectionLoading::OnCarChanged);
    root->SetActive(false);
}

// Each car change asks for the loader anew, and the two members take over the subscriptions to it.
void GarageCarSelectionLoading::OnCarChanged(Garage& garage) {
    CarModelLoader& loader = *garage.carModelLoader();
    _loadStarted = loader.onCarModelLoadStarted.Subscribe(this, [this] { root->SetActive(true); });
    _loadFinished = loader.onCarModelLoadFinished.Subscribe(this, [this] { root->SetActive(false); });
}

}  // namespace vantrel
