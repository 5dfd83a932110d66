#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class FreeLookCamera;

/// Has a free-look camera follow the player: it shakes with speed, widens under nitro and swings round in reverse.
class CarCameraRig : public Component {
public:
    Ref<FreeLookCamera> freeLook;
    float fov = 60, fovNitro = 75;
    float noiseMinSpeedKMH = 150, noiseMaxSpeedKMH = 250;
    float noiseMaxFrequency = 2;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnCarInitialized(CarPhysics& car);

    Ref<CarPhysics> _car;
    bool _isReversing = false;
};

}  // namespace vantrel
