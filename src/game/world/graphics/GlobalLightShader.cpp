#include "game/world/graphics/GlobalLightShader.h"

#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/render/assets/ShaderValues.h"
#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"

namespace vantrel {

REGISTER_TYPE(GlobalLightShader);

void GlobalLightShader::Describe(Fields& fields) {
    fields("overrideLightColor", overrideLightColor);
    fields("lightColor", lightColor);
}

void GlobalLightShader::OnEnable() {
    Listen(GraphicsSettings::onGraphicSettingsChanged, &GlobalLightShader::Setup);
}

void GlobalLightShader::Setup() {
    const std::shared_ptr<SaveSettings> settings = SaveSettings::Load(ReadOnly);
    Sun& sun = *Get<Sun>();
    sun.castsShadows = settings->graphicsDynamicShadows;
    sun.isPerPixel = settings->graphicsGlow;
}

void GlobalLightShader::OnFrame() {
    static const ShaderName DIRECTION = "_GlobalLightDir", COLOR = "_GlobalLightColor";
    Rendering::Globals().Set(DIRECTION, Vec4(GetNode().Forward(), 0));
    Rendering::Globals().Set(COLOR, overrideLightColor ? lightColor : Get<Sun>()->color);
}

}  // namespace vantrel
