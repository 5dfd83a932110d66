/*
 * Turns the garage's events into a choice of camera controller, by enabling one and disabling
 * others. Hovering and orbiting are the two resting states, while decal editing and the
 * presentation of a claimed car displace them for a time. The presentation remembers which of the
 * two it interrupted and restores it at the end.
 */
#include "game/garage/cameras/GarageCameraSwitcher.h"

#include "game/garage/Garage.h"
#include "game/garage/cameras/GarageCameraCarPurchase.h"
#include "game/garage/cameras/GarageCarSelectionCamera.h"
#include "game/garage/cameras/GaragePreviewCamera.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"
#include "game/garage/vinyls/GarageDecalCamera.h"
#include "game/garage/vinyls/GarageDecalCameraControls.h"

namespace vantrel {

REGISTER_TYPE(GarageCameraSwitcher);

void GarageCameraSwitcher::Describe(Fields& fields) {
    fields("previewCamera", previewCamera, Required);
    fields("decalCamera", decalCamera);
    fields("carSelectionCamera", carSelectionCamera, Required);
    fields("carPurchaseCamera", carPurchaseCamera, Required);
}

void GarageCameraSwitcher::OnCreate() {
    // The decal camera is the one controller that a scene may leave out.
    if (decalCamera) decalCamera->SetEnabled(false);
    carPurchaseCamera->SetEnabled(false);
    Hover();
}

void GarageCameraSwitcher::OnEnable() {
    Listen(Garage::onMainMenuStarted, &GarageCameraSwitcher::Hover);
    Listen(Garage::onCarSelectionStarted, &GarageCameraSwitcher::Hover);
    Listen(Garage::onCarCustomizationStarted, &GarageCameraSwitcher::Orbit);
    Listen(Garage::onCarOverviewStarted, &GarageCameraSwitcher::Orbit);
    Listen(Garage::onCarDecalLayerStartEdit, [this] { EditDecal(true); });
    Listen(Garage::onCarDecalLayerStopEdit, [this] { EditDecal(false); });
    Listen(Garage::onTuneButtonSelected, &GarageCameraSwitcher::OnTuneButtonSelected);
    Listen(GarageDecalCameraControls::OnCameraChanged, [this] { decalCamera->RefreshEditLayer(); });
    Listen(Garage::onCarClaimedStarted, [this] { Present(true); });
    Listen(Garage::onCarClaimedFinished, [this] { Present(false); });
}

void GarageCameraSwitcher::Hover() {
    // The old controller is disabled before the new one is enabled, so the two don't overlap.
    previewCamera->SetEnabled(false);
    carSelectionCamera->SetEnabled(true);
}

void GarageCameraSwitcher::Orbit() {
    carSelectionCamera->SetEnabled(false);
    previewCamera->SetEnabled(true);
}

void GarageCameraSwitcher::EditDecal(bool isEditing) {
    previewCamera->SetEnabled(!isEditing);
    decalCamera->SetEnabled(isEditing);
    if (isEditing) decalCamera->RefreshEditLayer();
}

// If the orbit is on, the start sets `_wasOrbiting`; the end then enables the orbit, leaves the
// hover off and clears the flag. The order of the last two lines matters, because the `exchange`
// clears what the line before it reads. At the start the `&&` stops short of the `exchange`, so
// the flag survives until the end.
void GarageCameraSwitcher::Present(bool isPresenting) {
    // A touch may have opened the overview while the new car was loading, and the orbit would fight the presentation.
    if (isPresenting) _wasOrbiting = _wasOrbiting || previewCamera->IsEnabled();
    carPurchaseCamera->SetEnabled(isPresenting);
    previewCamera->SetEnabled(!isPresenting && _wasOrbiting);
    carSelectionCamera->SetEnabled(!isPresenting && !std::exchange(_wasOrbiting, false));
}

void GarageCameraSwitcher::OnTuneButtonSelected(const GarageTuneButtonInfo& info) {
    if (decalCamera) decalCamera->SetEnabled(false);
    const bool isSpacers = info.customType == GarageTuneType::MenuTuneWheelSpacers;
    if (!isSpacers && info.customType != GarageTuneType::MenuTuneSuspensionHeight) return Hover();
    // The orbit has to be enabled first: `SetupConstraint` returns at once unless the camera is
    // running, and enabling the camera drops its constraint.
    Orbit();
    previewCamera->SetupConstraint(isSpacers ? GarageCustomizeType::MenuPartWideKit
                                             : GarageCustomizeType::MenuPartSuspension);
}

}  // namespace vantrel
