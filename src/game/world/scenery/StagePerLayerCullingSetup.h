#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class LayerCulling;

/// Gives the game camera the stage's cull distances when a mission is initialised.
class StagePerLayerCullingSetup : public Component {
public:
    float DefaultCullDistance = 0;  ///< Metres, or 0 for no limit.
    float DistanceMultiplier = 1;
    OrderedMap<std::string, float> LayerCullInfoArray;  ///< By the layers' names; the others get the default.

    void Describe(Fields& fields) override;

    void ApplyTo(LayerCulling& culling) const;

private:
    void OnEnable() override;
};

}  // namespace vantrel
