/*
 * Shows the claim panel once the car purchase camera animation ends, and on the button press hides
 * it, marks the garage's current car as claimed and saves it.
 */
#include "game/garage/car_list/GarageClaimCar.h"

#include "game/garage/Garage.h"
#include "game/garage/cameras/GarageCameraCarPurchase.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

REGISTER_TYPE(GarageClaimCar);

void GarageClaimCar::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("root", root, Required);
    fields.Method("OnClaimCarButtonPressed", this, &GarageClaimCar::OnClaimCarButtonPressed);
}

void GarageClaimCar::OnEnable() {
    Listen(GarageCameraCarPurchase::onAnimationFinished, [this] { root->SetActive(true); });
}

void GarageClaimCar::OnClaimCarButtonPressed() {
    root->SetActive(false);
    const std::shared_ptr<SaveCarConfig> shown = garage->lastSaveCarConfig();
    shown->claimed = true;
    shown->Save();
    // Raised after Save, so that listeners which read the save find the car claimed.
    Garage::onCarClaimedFinished(shown->ident);
}

}  // namespace vantrel
