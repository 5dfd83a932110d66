/*
 * Declares the component that listens to the garage and enables the camera controller for the
 * current screen.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class GarageCameraCarPurchase;
class GarageCarSelectionCamera;
class GarageDecalCamera;
class GaragePreviewCamera;
struct GarageTuneButtonInfo;

/// Gives the garage's camera to the controller that suits the screen.
class GarageCameraSwitcher : public Component {
public:
    // All but `decalCamera` are required, and are used without a null check.
    Ref<GaragePreviewCamera> previewCamera;
    Ref<GarageDecalCamera> decalCamera;
    Ref<GarageCarSelectionCamera> carSelectionCamera;
    Ref<GarageCameraCarPurchase> carPurchaseCamera;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Hover();
    void Orbit();
    void EditDecal(bool isEditing);
    void Present(bool isPresenting);
    void OnTuneButtonSelected(const GarageTuneButtonInfo& info);

    // Set when a presentation starts over the orbit, and cleared when the presentation ends.
    bool _wasOrbiting = false;  ///< Before the presentation.
};

}  // namespace vantrel
