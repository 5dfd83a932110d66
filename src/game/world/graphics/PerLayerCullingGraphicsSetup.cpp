/*
 * Copies the saved view distance into the culling multiplier at the start and after each settings
 * event.
 */
#include "game/world/graphics/PerLayerCullingGraphicsSetup.h"

#include "game/save/player/SaveSettings.h"
#include "game/world/graphics/GraphicsSettings.h"
#include "kit/culling/LayerCulling.h"

namespace vantrel {

REGISTER_TYPE(PerLayerCullingGraphicsSetup);

void PerLayerCullingGraphicsSetup::OnEnable() {
    Listen(GraphicsSettings::onGraphicSettingsChanged, &PerLayerCullingGraphicsSetup::Setup);
}

void PerLayerCullingGraphicsSetup::Setup() {
    LayerCulling& culling = *Get<LayerCulling>();
    culling.qualityMultiplier = SaveSettings::Load(ReadOnly)->graphicsViewDistance;
    // The multiplier has to be set before this, so that the new value is the one applied.
    culling.Apply();
}

}  // namespace vantrel
