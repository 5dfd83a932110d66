#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The arrow in front of the camera that points to the next target, for as long as a reach-targets mission runs.
class NavigatorTargetSeeker : public Component {
public:
    float rotationSpeed = 2;  ///< The share of the remaining turn that it makes in a second.
    bool onlyPlaneXZ = true;
    Vec3 cameraOffset{0, 2, -5};
    Ref<Node> root;  ///< Of what can be seen of it.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnMissionInitialized();
    void Hide() { GetNode().SetActive(false); }

    Ref<Node> _cameraObj, _targetObj;
};

}  // namespace vantrel
