#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class MissionMarker;

/// In free roam, draws a line on the road to the first mission until the player has a result in it.
class TutorialGameFirstMissionMarkerPath : public Component {
public:
    Ref<MissionMarker> target;
    Ref<Node> root;  ///< Whatever else points the way.

    void Describe(Fields& fields) override;

    bool IsTutorialAvailable() const;

private:
    void OnEnable() override;
    void OnMissionInitialized();
    Routine DrawLine();
};

/// Shrinks along its z axis as the player's car comes near.
class TutorialGameCylinder : public Component {
public:
    float minScaleZ = 0.1f, maxScaleZ = 1.5f;
    float minDistance = 1, maxDistance = 20;  ///< Metres on the ground plane.

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace vantrel
