#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

/// In a stage: tells the game camera which layers glow there.
class GlowLayerMaskEnabler : public Component {
public:
    LayerSet glowLayerMask;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnMissionInitialized();
};

}  // namespace vantrel
