/*
 * Copies its layer set to the game camera's post-processing once a mission is initialized,
 * replacing the set that was there; without a game camera it does nothing.
 */
#include "game/world/graphics/post/GlowLayerMaskEnabler.h"

#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/graphics/post/CameraPostPro.h"

namespace vantrel {

REGISTER_TYPE(GlowLayerMaskEnabler);

void GlowLayerMaskEnabler::Describe(Fields& fields) {
    fields("glowLayerMask", glowLayerMask);
}

void GlowLayerMaskEnabler::OnEnable() {
    Listen(MissionManager::onMissionInitialized, &GlowLayerMaskEnabler::OnMissionInitialized);
}

void GlowLayerMaskEnabler::OnMissionInitialized() {
    if (GameCamera::instance) GameCamera::instance->postProcess->glowLayerMask = glowLayerMask;
}

}  // namespace vantrel
