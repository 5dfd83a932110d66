#pragma once

#include "game/world/cameras/CarCameraSetup.h"

namespace vantrel {

class CarModel;
class CarModelBodywork;
class CarPhysics;

/// Fits a car's camera points and `VehicleViews` to its body, once that has been built.
class CarCameraSetupVehicle : public CarCameraSetup {
public:
    static inline Event<CarPhysics&> onSetupFinished;

    Ref<Node> cameraOnBoard1, cameraOnBoard1Back, cameraOnBoard2, cameraOnBoard2Back;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnCarModelLoadFinished(CarModel& model);
    void WidenViews(const CarModelBodywork& bodywork);
};

}  // namespace vantrel
