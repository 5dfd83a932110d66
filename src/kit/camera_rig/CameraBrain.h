#pragma once

#include <optional>

#include "engine/anim/Ease.h"
#include "engine/scene/Calls.h"
#include "kit/camera_rig/CameraState.h"

namespace vantrel {

class Camera;
class VirtualCamera;

struct CameraBlend {
    float seconds = 0;  ///< 0 is a cut.
    Ease ease = Ease::InOutSine;
    Curve curve;  ///< With keys, from 0 to 1 both ways, it takes the place of `ease`.

    void Describe(Fields& fields);

    float ShareAfter(float elapsed) const;
};

/// How a brain goes from shot to shot.
struct CameraBrainSettings {
    struct CustomBlend {
        std::string from, to;  ///< Names of the shots' nodes. An empty one stands for any.
        CameraBlend blend;

        void Describe(Fields& fields);
    };

    bool ignoresTimeScale = false;
    Ref<Node> worldUpOverride;
    CameraBlend defaultBlend;
    std::vector<CustomBlend> customBlends;  ///< The first that fits counts.
    Calls onCameraActivated;                ///< Another shot has become live,
    Calls onCameraCut;                      ///< and without a blend.
};

/// Moves its node, and the lens of `outputCamera`, as the live `VirtualCamera` asks. While there is none it leaves both
/// to others, and the first shot after that is a cut.
class CameraBrain : public Component, public CameraBrainSettings {
public:
    Ref<Camera> outputCamera;  ///< By default the first on or below its node.

    void Describe(Fields& fields) override;

    CameraBrainSettings& Settings() { return *this; }
    /// The shot that is shown, or being blended into.
    const Ref<VirtualCamera>& ActiveCamera() const { return _active; }
    bool IsBlending() const { return _transition.has_value(); }

private:
    struct Transition {
        CameraBlend blend;
        Ref<VirtualCamera> from;  ///< It goes on moving for as long as it is enabled.
        CameraState fromState;
        float elapsed = 0;
    };

    int Order() const override { return 200; }
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void SwitchTo(const Ref<VirtualCamera>& camera);
    const CameraBlend& BlendBetween(const std::string& from, const std::string& to) const;

    Ref<VirtualCamera> _active;
    std::string _activeName;
    std::optional<Transition> _transition;
    std::optional<CameraState> _shown;
};

}  // namespace vantrel
