/*
 * Fills the camera's table of cull distances from a default and the named exceptions, both scaled
 * by the scene's and the player's factors.
 */
#include "kit/culling/LayerCulling.h"

#include "engine/render/Camera.h"

namespace vantrel {

REGISTER_TYPE(LayerCulling);

void LayerCulling::Describe(Fields& fields) {
    fields("defaultDistance", defaultDistance);
    fields("distances", distances);
    fields("distanceMultiplier", distanceMultiplier);
}

void LayerCulling::Apply() {
    Camera& camera = *Get<Camera>();
    const float factor = distanceMultiplier * qualityMultiplier;
    // Filling all layers first returns those no longer in `distances` to the default. A distance
    // of 0 stays 0 under the factors, and so stays unlimited.
    camera.cullDistances.fill(defaultDistance * factor);
    for (const auto& [layer, distance] : distances) camera.cullDistances.at(Layers::Index(layer)) = distance * factor;
}

}  // namespace vantrel
