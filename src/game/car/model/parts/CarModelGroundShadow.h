#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class MeshRenderer;
class RigidBody;

/// The soft patch of shade under a body or a wheel. It lies on whatever ground is below, and fades as the car leaves
/// it. Only the picture shows it, so it finds the ground only when the screen is drawn.
class CarModelGroundShadow : public Component {
public:
    Ref<MeshRenderer> shadowRenderer;  ///< A child with a plane of one metre square.
    float groundLevel = 0;             ///< Where the ground is for a standing car, in heights of the shadow above it.
    float fadeDistance = 0.8f;         ///< Metres below that at which the ground gets no shade.
    LayerSet groundLayers;

    void Describe(Fields& fields) override;

    /// Of the box that casts the shadow.
    void SetSize(Vec3 size);

private:
    void OnStart() override;
    void OnEnable() override;
    void LieOnGround();
    void LieAtRest();
    float RestHeight() const;

    Ref<RigidBody> _body;
};

}  // namespace vantrel
