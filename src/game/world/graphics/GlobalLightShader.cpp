#include "game/world/graphics/GlobalLightShader.h"

#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/ShaderValues.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {
namespace {

/// Of the sun's own reach and detail, when there are no dynamic shadows: as sharp, and much cheaper.
constexpr float NEAR_SHADOW_REACH = 0.6f, NEAR_SHADOW_DETAIL = 2 / 3.f;

}  // namespace

REGISTER_TYPE(GlobalLightShader);

void GlobalLightShader::Describe(Fields& fields) {
    fields("overrideLightColor", overrideLightColor);
    fields("lightColor", lightColor);
}

void GlobalLightShader::OnEnable() {
    Listen(GraphicsSettings::onGraphicSettingsChanged, &GlobalLightShader::Setup);
}

void GlobalLightShader::OnStart() {
    if (const Ref<Sun> sun = Get<Sun>()) {
        _farShadowDistance = sun->shadowDistance;
        _farShadowResolution = sun->shadowResolution;
    }
    Setup();
}

void GlobalLightShader::Setup() {
    const Ref<Sun> sun = Get<Sun>();
    if (!sun) return;
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(PrivateCopy);
    // The glow option stands for the costly lighting as a whole: soft shadows and per-pixel highlights.
    sun->castsShadows = settings->graphicsGlow;
    sun->isPerPixel = settings->graphicsGlow;
    const bool isFar = settings->graphicsDynamicShadows;
    sun->shadowDistance = _farShadowDistance * (isFar ? 1 : NEAR_SHADOW_REACH);
    sun->shadowResolution = RoundToInt(static_cast<float>(_farShadowResolution) * (isFar ? 1 : NEAR_SHADOW_DETAIL));
}

void GlobalLightShader::OnFrame() {
    static const ShaderName DIRECTION = "_GlobalLightDir", COLOR = "_GlobalLightColor";
    const Ref<Sun> sun = Get<Sun>();
    Rendering::Globals().Set(DIRECTION, Vec4(GetNode().Forward(), 0));
    Rendering::Globals().Set(COLOR, overrideLightColor || !sun ? lightColor : sun->color);
}

}  // namespace vantrel
