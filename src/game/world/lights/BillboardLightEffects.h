#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class BillboardLight;

/// Fades the light on its node once, when it starts. Disabling it jumps to the end.
class BillboardLightAnimation : public Component {
public:
    float targetIntensity = 0.5f;
    float duration = 1;  ///< Seconds of game time.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override;
    Routine Fade();

    Ref<BillboardLight> _light;
};

/// Blinks the light on its node while it is enabled.
class BillboardLightBlink : public Component {
public:
    float blinkOffIntensity = 0;
    float blinkOnIntensity = 1;
    float interval = 0.5f;  ///< Seconds of game time.
    bool startOn = true;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Routine Blink(Ref<BillboardLight> light);
};

/// Holds some lights at one intensity while it is enabled.
class BillboardLightIntensitySwitch : public Component {
public:
    std::vector<Ref<BillboardLight>> lights;
    float intensityOn = 1;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<float> _intensitiesBefore;
};

}  // namespace vantrel
