/*
 * Runs a camera's picture through intermediate targets and composites it onto the screen. Each
 * `OnLateFrame` makes what is missing, decides in `_isPostRequired` whether any pass is needed,
 * and readies a second camera for the glow. The colour camera's three events then do the work:
 * `OnBeforeCulling` empties the camera's view while the background is frozen, `OnBeforeDrawing`
 * lends it a target, and `OnAfterDrawing` takes that back and fills the screen. `_savedSight`
 * tells the last two that the current frame is a frozen one, and `_isBackgroundRendered` carries
 * the freeze from frame to frame.
 */
#include "game/world/graphics/post/CameraPostPro.h"

#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

namespace vantrel {
namespace {

// Used both to find the child and to create it, so a node of this name that is already there gets
// reused and not doubled.
constexpr const char* GLOW_CAMERA_NAME = "PostPro - Glow camera";

// Each call makes a new material, so the keywords and values set on it here stay with this
// component.
std::shared_ptr<Material> MaterialOf(const std::shared_ptr<Shader>& shader, std::string_view standard) {
    return std::make_shared<Material>(shader ? shader : Shader::Named(standard));
}

}  // namespace

REGISTER_TYPE(CameraPostPro);

void CameraPostPro::Describe(Fields& fields) {
    fields("resolutionScale", resolutionScale);
    fields("enableRadialBlur", enableRadialBlur);
    fields("radialBlurStep", radialBlurStep);
    fields("radialBlurMinDistance", radialBlurMinDistance);
    fields("radialBlurMaxDistance", radialBlurMaxDistance);
    fields("radialBlurVerticalFactor", radialBlurVerticalFactor);
    fields("radialBlurCenterScreenCoords", radialBlurCenterScreenCoords);
    fields("radialBlurVanishingPointScreenCoords", radialBlurVanishingPointScreenCoords);
    fields("enableGlow", enableGlow);
    fields("glowLayerMask", glowLayerMask);
    fields("glowNearClipPlane", glowNearClipPlane);
    fields("glowFarClipPlane", glowFarClipPlane);
    fields("glowMaskMultiplier", glowMaskMultiplier);
    fields("glowIntensity", glowIntensity);
    fields("glowBlurRadius", glowBlurRadius);
    fields("glowBlurMultiplier", glowBlurMultiplier);
    fields("enableChromaticAberration", enableChromaticAberration);
    fields("chromaticAberrationOffset", chromaticAberrationOffset);
    fields("enableLensFlare", enableLensFlare);
    fields("enableBackgroundBlur", enableBackgroundBlur);
    fields("backgroundBlurRadius", backgroundBlurRadius);
    fields("shaderPostPro", shaderPostPro);
    fields("shaderBlurH", shaderBlurH);
    fields("shaderBlurV", shaderBlurV);
    fields("shaderRadialBlur", shaderRadialBlur);
    fields("shaderGlowMask", shaderGlowMask);
    fields("shaderBackground", shaderBackground);
}

// The target sizes derive from this. A 1920x1080 screen at a scale of 0.5 gives a 960x540 scene
// and a 240x135 glow; the stored background ignores the scale and is 480x270.
Vec2 CameraPostPro::GetScreenSize() {
    return Application::ScreenSize();
}

void CameraPostPro::OnEnable() {
    _colorCamera = GetColorCamera();
    Listen(_colorCamera->onBeforeCulling, &CameraPostPro::OnBeforeCulling);
    Listen(_colorCamera->onBeforeDrawing, &CameraPostPro::OnBeforeDrawing);
    Listen(_colorCamera->onAfterDrawing, &CameraPostPro::OnAfterDrawing);
}

// Without a target the camera draws to the screen again. The glow camera's node stays for the next
// enabling, while the materials and the background are dropped and made again by the next
// `OnLateFrame`. Clearing both flags keeps the drawing handlers from using `_resources` in
// between.
void CameraPostPro::OnDisable() {
    if (_colorCamera) _colorCamera->target = nullptr;
    if (_glowCamera) {
        _glowCamera->target = nullptr;
        _glowCamera->SetEnabled(false);
    }
    _resources.reset();
    _isPostRequired = _isBackgroundRendered = false;
}

void CameraPostPro::OnLateFrame() {
    SetUpResources();
    // A scale other than 1 needs the composite even with no effect on, because the smaller or
    // larger picture still has to be fitted to the screen.
    _isPostRequired = !IsClose(resolutionScale, 1) || enableRadialBlur || enableBackgroundBlur || enableLensFlare ||
                      enableChromaticAberration || enableGlow;
    // Forgets the stored picture, so that the next time the blur is turned on a fresh frame is
    // drawn and blurred first.
    if (!enableBackgroundBlur) _isBackgroundRendered = false;
    MeasureRadialBlurPower();
    PrepareGlowCamera();
}

void CameraPostPro::SetUpResources() {
    if (!_glowCamera) {
        const Ref<Node> child = GetNode().Find(GLOW_CAMERA_NAME);
        _glowCamera = (child ? *child : Node::Create(GLOW_CAMERA_NAME, GetNode())).GetOrAdd<Camera>();
    }
    // The materials and the background target are kept until `OnDisable` resets them.
    if (_resources) return;
    _resources = Resources{
        .composite = MaterialOf(shaderPostPro, "post/Composite"),
        .blurH = MaterialOf(shaderBlurH, "post/BlurH"),
        .blurV = MaterialOf(shaderBlurV, "post/BlurV"),
        .radialBlur = MaterialOf(shaderRadialBlur, "post/RadialBlur"),
        .glowMask = MaterialOf(shaderGlowMask, "post/GlowMask"),
        .background = MaterialOf(shaderBackground, "post/Background"),
        .backgroundTexture = std::make_shared<RenderTarget>(RenderTarget::Layout{GetTextureBackgroundBlurSize()}),
    };
}

// Squares the cosine of the angle between the camera's motion and its view, both taken in the
// ground plane. Moving 60 degrees off the view gives 0.5 * 0.5 = 0.25, moving sideways gives 0,
// and reversing gives 1 just as driving forward does. The exchange stores this frame's position
// for the next call, so call it once a frame.
void CameraPostPro::MeasureRadialBlurPower() {
    const Vec3 position = GetNode().Position();
    const Vec2 motion = GroundPlane(position - std::exchange(_previousPosition, position));
    _radialBlurPower = Square(Dot(Normalize(motion), Normalize(GroundPlane(GetNode().Forward()))));
}

void CameraPostPro::PrepareGlowCamera() {
    Camera& glow = *_glowCamera;
    // Copied afresh each frame so that the glow camera follows every change of the colour camera.
    // The lines below must come after it, or the copy would overwrite them; it also keeps the
    // subtraction from `depth` from adding up over frames.
    glow.Settings() = _colorCamera->Settings();
    glow.depth -= 2;
    glow.clearing = Camera::Clearing::Color;
    glow.background = Color::CLEAR;
    glow.layers = glowLayerMask;
    glow.nearClip = glowNearClipPlane;
    glow.farClip = glowFarClipPlane;
    glow.drawsShadows = false;
    // A frozen background is shown without glow, so there is no need to draw the glowing objects
    // then.
    glow.SetEnabled(enableGlow && _colorCamera->IsEnabled() && !IsBackgroundFrozen());
    if (glow.IsEnabled()) {
        glow.target =
            RenderTarget::Borrow({GetTextureGlowSize(), RenderTarget::Planes::ColorAndDepth}, "RT Glow objects");
    }
}

// Takes everything out of the camera's view before culling, so that no scene work is done for a
// picture that the stored background replaces. The old values go to `_savedSight`, and
// `OnAfterDrawing` puts them back in the same frame, which leaves the camera's own settings intact
// for other code and for `PrepareGlowCamera`.
void CameraPostPro::OnBeforeCulling() {
    if (!IsBackgroundFrozen()) return;
    Camera& camera = *_colorCamera;
    _savedSight = Sight{std::exchange(camera.layers, {}), std::exchange(camera.clearing, Camera::Clearing::Color),
                        std::exchange(camera.drawsShadows, false)};
}

void CameraPostPro::OnBeforeDrawing() {
    if (!_isPostRequired) return;
    // The `max` turns an anti-aliasing setting of 0 into 1 sample.
    const RenderTarget::Layout scene{GetTextureColorSize(), RenderTarget::Planes::ColorAndDepth,
                                     std::max(Rendering::AntiAliasing(), 1)};
    // Nothing is drawn behind a frozen background, so the smallest target will do.
    _colorCamera->target = RenderTarget::Borrow(_savedSight ? RenderTarget::Layout() : scene, "RT Color");
}

void CameraPostPro::OnAfterDrawing() {
    if (!_isPostRequired) return;
    // The target leaves the camera at once, so that a later frame without effects goes straight to
    // the screen. `color` keeps it alive until the passes below have read it.
    const std::shared_ptr<RenderTarget> color = std::exchange(_colorCamera->target, nullptr);
    // In a frozen frame only the stored background reaches the screen. Emptying `_savedSight` here
    // makes the next frame decide anew whether it is frozen.
    if (const std::optional<Sight> sight = std::exchange(_savedSight, std::nullopt)) {
        Rendering::Blit(_resources->backgroundTexture, nullptr, _resources->background);
        _colorCamera->layers = sight->layers;
        _colorCamera->clearing = sight->clearing;
        _colorCamera->drawsShadows = sight->drawsShadows;
        return;
    }
    Composite(color);
    // The frame in which the blur starts is still shown sharp; its blurred copy appears from the
    // next one on. The copy is made from the scene itself, without the effects of the composite.
    if (enableBackgroundBlur) StoreBackground(color);
}

// Picks the passes that have something to show, runs them, and blends their results over the scene
// onto the screen.
void CameraPostPro::Composite(const std::shared_ptr<RenderTarget>& color) {
    const bool hasGlow = enableGlow && _glowCamera->target && _glowCamera->SawAnything();
    // With a step of 0, or no motion along the view, the blur would change nothing, so its pass is
    // skipped.
    const bool hasRadialBlur = enableRadialBlur && radialBlurStep * _radialBlurPower > 0;

    Material& composite = *_resources->composite;
    composite.SetKeyword("POSTPRO_GLOW_ENABLED", hasGlow);
    composite.SetKeyword("POSTPRO_RADIAL_BLUR_ENABLED", hasRadialBlur);
    composite.SetKeyword("POSTPRO_CHROMATIC_ABERRATION_ENABLED", enableChromaticAberration);
    composite.SetKeyword("FULL_SIZE", color->Size() == Application::ScreenSize());
    // The glow has to come first, because the radial blur pass takes it as an input.
    const std::shared_ptr<RenderTarget> glow = hasGlow ? DrawGlow(color) : nullptr;
    composite.Set("_GlowTex", glow);
    composite.Set("_RadialBlurTex", hasRadialBlur ? DrawRadialBlur(color, glow) : nullptr);
    composite.Set("_GlowIntensity", glowIntensity);
    composite.Set("_RadialBlurPower", _radialBlurPower);
    composite.Set("_ChromaticAberrationOffset", chromaticAberrationOffset);
    Rendering::Blit(color, nullptr, _resources->composite);

    // A target goes back to the pool only when nothing holds it.
    composite.values.Remove("_GlowTex");
    composite.values.Remove("_RadialBlurTex");
    // `DrawRadialBlur` gave the same glow to its own material, so that one has to let go of it
    // too.
    _resources->radialBlur->values.Remove("_GlowTex");
}

// Combines the scene with the glow camera's picture into a mask, then blurs the mask into the
// result. Both targets are a quarter of the scene's size each way, a sixteenth of its pixels. The
// mask is free again on return, while the caller holds the result.
std::shared_ptr<RenderTarget> CameraPostPro::DrawGlow(const std::shared_ptr<RenderTarget>& color) {
    const std::shared_ptr<RenderTarget> mask = RenderTarget::Borrow({GetTextureGlowSize()}, "RT Glow mask");
    _resources->glowMask->Set("_GlowTex", _glowCamera->target);
    _resources->glowMask->Set("_MaskMultiplier", glowMaskMultiplier);
    Rendering::Blit(color, mask, _resources->glowMask);
    _resources->glowMask->values.Remove("_GlowTex");

    std::shared_ptr<RenderTarget> result = RenderTarget::Borrow({GetTextureGlowSize()}, "RT Glow result");
    Blur(mask, result, glowBlurRadius, glowBlurMultiplier, "RT Glow blur");
    return result;
}

std::shared_ptr<RenderTarget> CameraPostPro::DrawRadialBlur(const std::shared_ptr<RenderTarget>& color,
                                                            const std::shared_ptr<RenderTarget>& glow) {
    Material& material = *_resources->radialBlur;
    // The composite then reads the glow from this pass's result, and not on its own over the whole screen.
    material.SetKeyword("POSTPRO_GLOW_ENABLED", glow != nullptr);
    material.Set("_GlowTex", glow);
    material.Set("_GlowIntensity", glowIntensity);
    material.Set("_RadialBlurPower", _radialBlurPower);
    material.Set("_StepBlur", radialBlurStep);
    material.Set("_MinDistanceBlur", radialBlurMinDistance);
    material.Set("_MaxDistanceBlur", radialBlurMaxDistance);
    material.Set("_VerticalFactor", radialBlurVerticalFactor);
    material.Set("_CenterScreenCoords", Vec4(radialBlurCenterScreenCoords, 0, 0));
    material.Set("_VanishingPointScreenCoords", Vec4(radialBlurVanishingPointScreenCoords, 0, 0));

    std::shared_ptr<RenderTarget> result = RenderTarget::Borrow({GetTextureRadialBlurSize()}, "RT Radial blur result");
    Rendering::Blit(color, result, _resources->radialBlur);
    return result;
}

// Blurs the scene down into the background target, which outlives the frame, and then blurs that
// in place with a third of the radius: 0.05 is followed by about 0.017. Setting the flag last
// freezes the picture from the next culling on.
void CameraPostPro::StoreBackground(const std::shared_ptr<RenderTarget>& color) {
    Blur(color, _resources->backgroundTexture, backgroundBlurRadius, 1, "RT Background blur ping");
    // The first blur leaves the gaps between its samples as ghosts; a finer one fills them.
    Blur(_resources->backgroundTexture, _resources->backgroundTexture, backgroundBlurRadius / 3, 1,
         "RT Background blur ping");
    _isBackgroundRendered = true;
}

// Blurs across into a borrowed target and then down into `result`. `source` and `result` may be
// the same, because the source has been read in full before the result is written.
void CameraPostPro::Blur(std::shared_ptr<Texture> source, const std::shared_ptr<RenderTarget>& result, float radius,
                         float multiplier, const char* label) {
    // The glow and the background share these two materials, so each call sets both values again.
    for (Material* material : {_resources->blurH.get(), _resources->blurV.get()}) {
        material->Set("_BlurRadius", radius);
        material->Set("_BlurMultiplier", multiplier);
    }
    const std::shared_ptr<RenderTarget> halfway = RenderTarget::Borrow({result->Size()}, label);
    Rendering::Blit(std::move(source), halfway, _resources->blurH);
    Rendering::Blit(halfway, result, _resources->blurV);
}

}  // namespace vantrel
