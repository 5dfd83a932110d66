#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Applies the player's view distance to the `LayerCulling` beside it.
class PerLayerCullingGraphicsSetup : public Component {
    void OnEnable() override;
    void OnStart() override { Setup(); }
    void Setup();
};

}  // namespace vantrel
