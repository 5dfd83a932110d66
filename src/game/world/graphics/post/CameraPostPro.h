#pragma once

#include <memory>
#include <optional>

#include "engine/render/Camera.h"

namespace vantrel {

class Material;
class Texture;

/// Draws the camera beside it into a target, at any resolution, and brings that to the screen with its effects. With
/// none on and a scale of 1 the camera draws straight to the screen. The fields may change at any time.
class CameraPostPro : public Component {
public:
    float resolutionScale = 1;

    bool enableRadialBlur = false;
    /// All in fractions of the screen.
    float radialBlurStep = 0.01f;
    float radialBlurMinDistance = 0, radialBlurMaxDistance = 1;
    float radialBlurVerticalFactor = 1;
    Vec2 radialBlurCenterScreenCoords{0.5f, 0.35f};
    Vec2 radialBlurVanishingPointScreenCoords{0.5f, 0.65f};

    bool enableGlow = false;
    LayerSet glowLayerMask;
    float glowNearClipPlane = 0.1f, glowFarClipPlane = 300;
    float glowMaskMultiplier = 1;
    float glowIntensity = 1;
    float glowBlurRadius = 0.05f, glowBlurMultiplier = 1;

    bool enableChromaticAberration = false;
    float chromaticAberrationOffset = 0.002f;

    bool enableLensFlare = false;  ///< It has no pass here: a `SunFlare` reads it.

    /// The next frame is drawn, and from then on a blurred copy of it stands in for the scene.
    bool enableBackgroundBlur = false;
    float backgroundBlurRadius = 0.05f;

    /// Those in shaders/post/ serve for any that are not set.
    std::shared_ptr<Shader> shaderPostPro, shaderBlurH, shaderBlurV, shaderRadialBlur, shaderGlowMask, shaderBackground;

    void Describe(Fields& fields) override;

    Ref<Camera> GetColorCamera() const { return Get<Camera>(); }
    bool IsGlowTextureRequired() const { return enableGlow; }
    bool IsRadialBlurTextureRequired() const { return enableRadialBlur; }

    static Vec2 GetScreenSize();
    Int2 GetTextureColorSize() const { return GetScreenSize() * resolutionScale; }
    Int2 GetTextureGlowSize() const { return Vec2(GetTextureColorSize()) * 0.25f; }
    Int2 GetTextureRadialBlurSize() const { return Vec2(GetTextureColorSize()) * 0.33f; }
    static Int2 GetTextureBackgroundBlurSize() { return GetScreenSize() * 0.25f; }

private:
    struct Resources {
        std::shared_ptr<Material> composite, blurH, blurV, radialBlur, glowMask, background;
        std::shared_ptr<RenderTarget> backgroundTexture;
    };

    /// What the camera showed before the background was frozen.
    struct Sight {
        LayerSet layers;
        Camera::Clearing clearing;
        bool drawsShadows;
    };

    int Order() const override { return 500; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void SetUpResources();
    void MeasureRadialBlurPower();
    void PrepareGlowCamera();
    bool IsBackgroundFrozen() const { return enableBackgroundBlur && _isBackgroundRendered; }

    void OnBeforeCulling();
    void OnBeforeDrawing();
    void OnAfterDrawing();
    void Composite(const std::shared_ptr<RenderTarget>& color);
    std::shared_ptr<RenderTarget> DrawGlow(const std::shared_ptr<RenderTarget>& color);
    /// With the glow, when there is one, added to it.
    std::shared_ptr<RenderTarget> DrawRadialBlur(const std::shared_ptr<RenderTarget>& color,
                                                 const std::shared_ptr<RenderTarget>& glow);
    void StoreBackground(const std::shared_ptr<RenderTarget>& color);
    void Blur(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTarget>& result, float radius,
              float multiplier, const char* label);

    Ref<Camera> _colorCamera, _glowCamera;
    std::optional<Resources> _resources;
    std::optional<Sight> _savedSight;
    Vec3 _previousPosition;
    float _radialBlurPower = 0;  ///< How much of the camera's motion is along its view, 0 to 1.
    bool _isPostRequired = false;
    bool _isBackgroundRendered = false;
};

}  // namespace vantrel
