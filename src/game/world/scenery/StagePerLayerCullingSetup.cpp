/*
 * Copies the stage's cull distances to the LayerCulling beside the game camera each time a mission
 * is initialised. The camera is looked up at that moment and not when this is enabled.
 */
#include "game/world/scenery/StagePerLayerCullingSetup.h"

#include "engine/render/Camera.h"
#include "game/missions/MissionManager.h"
#include "game/world/cameras/GameCamera.h"
#include "kit/culling/LayerCulling.h"

namespace vantrel {

REGISTER_TYPE(StagePerLayerCullingSetup);

void StagePerLayerCullingSetup::Describe(Fields& fields) {
    fields("DefaultCullDistance", DefaultCullDistance);
    fields("DistanceMultiplier", DistanceMultiplier);
    fields("LayerCullInfoArray", LayerCullInfoArray);
}

void StagePerLayerCullingSetup::ApplyTo(LayerCulling& culling) const {
    culling.defaultDistance = DefaultCullDistance;
    culling.distanceMultiplier = DistanceMultiplier;
    culling.distances = LayerCullInfoArray;
    // Comes last, so that the three settings above are in place when it runs.
    culling.Apply();
}

void StagePerLayerCullingSetup::OnEnable() {
    Listen(MissionManager::onMissionInitialized, [this] {
        if (!GameCamera::instance) return;
        // A camera without a LayerCulling is left as it is.
        if (const Ref<LayerCulling> culling = GameCamera::instance->camera->Get<LayerCulling>()) ApplyTo(*culling);
    });
}

}  // namespace vantrel
