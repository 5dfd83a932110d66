#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CameraBrain;

namespace CameraRigBrainExtension {

/// All but the camera that it drives.
void CopyTo(const CameraBrain& source, CameraBrain& destination);

}  // namespace CameraRigBrainExtension

/// Switches off the camera and the brain beside it, and hands their settings to the game camera.
class CameraRigGameCameraBrainCopy : public Component {
public:
    bool copyCameraProperties = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Start(Copy()); }
    Routine Copy();
};

}  // namespace vantrel
