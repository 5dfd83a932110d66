#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Camera;

/// Hides the car from its camera while the car is being put together.
class GarageCameraCulling : public Component {
public:
    LayerSet carLayer, shadowLayer;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnCarChanged();
    Routine ShowOnceSettled();
    Routine ShowAfterBlur();
    void ShowCar(bool isShown);

    Ref<Camera> _camera;
    RoutineHandle _delayedShow;
    bool _backgroundBlurEnabled = false;
};

}  // namespace vantrel
