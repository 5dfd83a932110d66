#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Gives the camera beside it a distance for each layer beyond which nothing of that layer is drawn.
class LayerCulling : public Component {
public:
    /// Metres, or 0 for no limit. `distances` goes by the layers' names, and the others get the default.
    float defaultDistance = 0;
    OrderedMap<std::string, float> distances;
    float distanceMultiplier = 1;  ///< The scene's factor on them all,
    float qualityMultiplier = 1;   ///< and the player's.

    void Describe(Fields& fields) override;

    /// Call it after changing a field.
    void Apply();

private:
    void OnEnable() override { Apply(); }
};

}  // namespace vantrel
