#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CameraPostPro;
class CarNitro;

/// Works the game camera's effects: the player's options, a blur that grows with speed, and, where no resolution has
/// been chosen, one that follows the frame rate.
class CameraPostProGame : public Component {
public:
    struct DynamicResolutionConfig {
        float minScale = 0.5f;
        int targetMinFPS = 30;
        float adjustmentSpeed = 0.1f;   ///< Of the scale, at each check.
        float fpsCheckInterval = 0.5f;  ///< Seconds.

        void Describe(Fields& fields);
    };

    DynamicResolutionConfig dynamicResolutionConfig;
    float maxRadialBlurStep = 0.01f;
    float minCameraSpeedUnitsPerSecond = 10, maxCameraSpeedUnitsPerSecond = 60;

    void Describe(Fields& fields) override;

    /// Applies the saved options.
    void Setup();

private:
    int Order() const override { return 400; }
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Setup(); }
    void OnDisable() override;
    void OnLateFrame() override;

    void OnNitro(const CarNitro& nitro, bool isBurning);
    void UpdateSpeedBlur();
    void UpdateResolution();

    Ref<CameraPostPro> _postPro;
    float _radialBlurStepFactor = 1;
    bool _isResolutionDynamic = false;
    float _currentScale = 1;
    float _frameTimer = 0;
    int _frameCount = 0;
    bool _isMissionStarted = false;
};

/// Freezes and blurs the game behind the panels that pause it.
class GameCameraBackgroundBlur : public Component {
public:
    Ref<CameraPostPro> postPro;

    void Describe(Fields& fields) override;

    void EnableBlur(bool enable);

private:
    void OnEnable() override;
};

}  // namespace vantrel
