#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class CarPhysics;
class MiniMapEntity;
class Sound;

/// A gate across the road. It reports every collider of every car, and the mission decides what counts.
class Checkpoint : public Component {
public:
    static inline Event<CarPhysics&, Checkpoint&> onCarCrossedCheckpoint;

    Ref<Node> leftCheckpoint, rightCheckpoint;  ///< The posts.
    Ref<Node> visualQuad;                       ///< The band between them.
    std::shared_ptr<Sound> audioClip;
    Ref<BoxCollider> boxCollider;
    Ref<MiniMapEntity> miniMapItem;

    void Describe(Fields& fields) override;

    void SetWidth(float width);
    /// Stands each post on the lowest road under it, and leans the band with the road.
    void SetCheckpointOnRoads();
    void EnableMiniMapItem(bool enable);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantrel
