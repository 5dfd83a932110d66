#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class VehicleCameraController;

/// Keeps the controller beside it on the player's car, and the player's choice of view from one mission to the next.
class VehicleCameraSetup : public Component {
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnMissionInitialized();
    void OnSetupFinished(CarPhysics& car);

    Ref<VehicleCameraController> _controller;  ///< Empty before the start.
};

}  // namespace vantrel
