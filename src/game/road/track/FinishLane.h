#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class CarPhysics;
class MeshRenderer;
class SoundSource;

/// A finish line. It reports every collider of every car, and the mission decides what counts.
class FinishLane : public Component {
public:
    static inline Event<FinishLane&, CarPhysics&> onCarCrossedFinishLane;

    Ref<MeshRenderer> mr;  ///< Its pattern repeats with the node's scale.
    Ref<BoxCollider> coll;
    Ref<SoundSource> audioSource;  ///< Enable it when the player finishes.

    void Describe(Fields& fields) override;

    /// Metres.
    void SetSize(float width, float height);
    void UpdateMaterial();
    /// Distances from it are positive beyond the line.
    Plane GetPlaneXY() const;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantrel
