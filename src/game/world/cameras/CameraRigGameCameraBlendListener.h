#pragma once

#include "engine/scene/Calls.h"

namespace vantrel {

class CameraBrain;
class VirtualCamera;

/// Makes calls when the game camera turns to a shot, and when it has finished blending into it.
class CameraRigGameCameraBlendListener : public Component {
public:
    struct BlendEvent {
        struct Action {
            float delay = 0;  ///< Seconds of game time.
            Calls callMethod;

            void Describe(Fields& fields);
        };

        Ref<VirtualCamera> camera;
        std::vector<Action> onStartActions, onFinishActions;

        void Describe(Fields& fields);
    };

    std::vector<BlendEvent> blendEvents;

    void Describe(Fields& fields) override;

    /// Empty until the game camera exists.
    const Ref<CameraBrain>& rigBrain() const { return _rigBrain; }

private:
    using Actions = std::vector<BlendEvent::Action> BlendEvent::*;

    void OnEnable() override;
    void OnFrame() override;

    Routine FindBrain();
    void Run(const Ref<VirtualCamera>& camera, Actions actions);
    Routine Perform(BlendEvent::Action action);

    Ref<CameraBrain> _rigBrain;
    Ref<VirtualCamera> _lastCamera;
    bool _isLastCameraFinished = false;
};

}  // namespace vantrel
