#include "game/garage/car_list/ShownCarWidgets.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/model/CarModelLoader.h"
#include "game/garage/Garage.h"
#include "game/garage/widgets/UICarTag.h"
#include "game/garage/widgets/UIPerformanceClass.h"
#include "game/save/car/SaveCarConfig.h"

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
}

void GaragePerformanceClassCurrentCar::OnEnable() {
    Listen(Garage::onCarChanged, &GaragePerformanceClassCurrentCar::Refresh);
    Refresh();
}

void GaragePerformanceClassCurrentCar::Refresh() {
    if (const auto& shown = garage->lastSaveCarConfig()) performanceClass->SetCarConfig(*shown->config->tune);
}

void GarageCarSelectionLoading::Describe(Fields& fields) {
    fields("root", root, Required);
}

void GarageCarSelectionLoading::OnEnable() {
    Listen(Garage::onCarChanged, &GarageCarSelectionLoading::OnCarChanged);
    root->SetActive(false);
}

void GarageCarSelectionLoading::OnCarChanged(Garage& garage) {
    CarModelLoader& loader = *garage.carModelLoader();
    _loadStarted = loader.onCarModelLoadStarted.Subscribe(this, [this] { root->SetActive(true); });
    _loadFinished = loader.onCarModelLoadFinished.Subscribe(this, [this] { root->SetActive(false); });
}

}  // namespace vantrel
