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
    const Ref<Sun> sun = Get<Sun>();
    if (!sun) return;
    // The glow option stands for the costly lighting as a whole: soft shadows and per-pixel highlights.
    const bool isRich = SaveSettings::Load(PrivateCopy)->graphicsGlow;
    sun->castsShadows = isRich;
    sun->isPerPixel = isRich;
}

void GlobalLightShader::OnFrame() {
    static const ShaderName DIRECTION = "_GlobalLightDir", COLOR = "_GlobalLightColor";
    const Ref<Sun> sun = Get<Sun>();
    Rendering::Globals().Set(DIRECTION, Vec4(GetNode().Forward(), 0));
    Rendering::Globals().Set(COLOR, overrideLightColor || !sun ? lightColor : sun->color);
}

}  // namespace vantrel
